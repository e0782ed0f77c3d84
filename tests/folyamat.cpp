/*
 * Feeds a whole session to a child process and collects what it prints. futtat stores the answers
 * in a temporary file and calls parancs before forking, so an unset KOMPLEX_PROGRAM throws in the
 * parent. It reads the pipe to its end before waiting, since a child blocked on a full pipe would
 * never exit.
 */
#include "folyamat.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::vector<std::string> parancs()
{
    std::vector<std::string> argv;
    if (const char* indito = std::getenv("KOMPLEX_INDITO"); indito && *indito)
        argv.emplace_back(indito);
    const char* program = std::getenv("KOMPLEX_PROGRAM");
    if (!program)
        throw std::runtime_error("KOMPLEX_PROGRAM is not set");
    argv.emplace_back(program);
    return argv;
}

}  // namespace

futas futtat(const std::string& bemenet)
{
    // A file rather than a pipe for input: the child may stop reading early.
    char nev[] = "/tmp/komplex-bemenet-XXXXXX";
    const int be = mkstemp(nev);
    if (be < 0 || write(be, bemenet.data(), bemenet.size()) != static_cast<ssize_t>(bemenet.size()))
        throw std::runtime_error("cannot write the input file");
    // The child shares this file offset; left at the end, it would read no input.
    lseek(be, 0, SEEK_SET);
    unlink(nev);

    int cso[2];
    if (pipe(cso) != 0)
        throw std::runtime_error("pipe");
    const std::vector<std::string> argv = parancs();
    const pid_t gyerek = fork();
    if (gyerek == 0) {
        dup2(be, STDIN_FILENO);
        dup2(cso[1], STDOUT_FILENO);
        close(cso[0]);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        // Returns only on failure; _exit then skips flushing stdio buffers copied from the parent.
        execv(args[0], args.data());
        _exit(127);
    }
    // While the parent holds this write end, read cannot report end of file.
    close(cso[1]);
    close(be);
    futas f{{}, -1};
    char puffer[65536];
    for (ssize_t n; (n = read(cso[0], puffer, sizeof puffer)) > 0;)
        f.kimenet.append(puffer, static_cast<std::size_t>(n));
    close(cso[0]);
    int allapot = 0;
    waitpid(gyerek, &allapot, 0);
    if (WIFEXITED(allapot))
        f.allapot = WEXITSTATUS(allapot);
    return f;
}
