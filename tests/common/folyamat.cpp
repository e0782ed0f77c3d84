/*
 * Runs a program under test in a child process and collects its output, its standard error and its
 * exit status. Each run goes through fork and exec in indit, and must be finished by one bevar,
 * which reaps the child. The two share a map from process id to standard error file, so bevar
 * takes only ids that indit returned, each once. The path for a whole run is input file, pipe,
 * start, read to the end, then wait.
 */
#include "folyamat.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::vector<std::string> parancs()
{
    std::vector<std::string> argv;
    // The loader goes first and takes the program as its argument: {loader, program, arguments},
    // or {program, arguments} without one.
    if (betoltovel())
        argv.emplace_back(std::getenv("KOMPLEX_INDITO"));
    const char* program = std::getenv("KOMPLEX_PROGRAM");
    if (!program)
        throw std::runtime_error("KOMPLEX_PROGRAM is not set");
    argv.emplace_back(program);
    return argv;
}

int ideiglenes()
{
    char nev[] = "/tmp/komplex-teszt-XXXXXX";
    const int fd = mkstemp(nev);
    if (fd < 0)
        throw std::runtime_error("mkstemp");
    // Without a name the file lives until its last descriptor is closed, so nothing is left in
    // /tmp.
    unlink(nev);
    return fd;
}

// Each child's standard error file, until bevar reads it.
std::map<pid_t, int> hibafajlok;

}  // namespace

bool betoltovel()
{
    const char* indito = std::getenv("KOMPLEX_INDITO");
    // An empty value counts as unset.
    return indito && *indito;
}

std::string mind(int fd)
{
    std::string s;
    char puffer[65536];
    for (ssize_t n; (n = read(fd, puffer, sizeof puffer)) > 0;)
        s.append(puffer, static_cast<std::size_t>(n));
    return s;
}

pid_t indit(int be, int ki, int hibak, long verem, const std::vector<std::string>& argumentumok)
{
    // Opened before the fork, so that parent and child share one open file and the parent can read
    // what the child wrote.
    const int hiba = hibak == hibafajlba ? ideiglenes() : -1;
    std::vector<std::string> argv = parancs();
    argv.insert(argv.end(), argumentumok.begin(), argumentumok.end());
    const pid_t gyerek = fork();
    if (gyerek == 0) {
        // Out of the way of 0, 1 and 2 first, so that any may be closed.
        const int be2 = be >= 0 ? fcntl(be, F_DUPFD, 3) : -1;
        const int ki2 = ki >= 0 ? fcntl(ki, F_DUPFD, 3) : -1;
        const int hiba2 = hiba >= 0 ? hiba : hibak >= 0 ? fcntl(hibak, F_DUPFD, 3) : -1;
        if (be2 >= 0)
            dup2(be2, STDIN_FILENO);
        else
            close(STDIN_FILENO);
        if (ki2 >= 0)
            dup2(ki2, STDOUT_FILENO);
        else
            close(STDOUT_FILENO);
        if (hiba2 >= 0)
            dup2(hiba2, STDERR_FILENO);
        else
            close(STDERR_FILENO);
        if (verem > 0) {
            const rlimit korlat{static_cast<rlim_t>(verem), static_cast<rlim_t>(verem)};
            if (setrlimit(RLIMIT_STACK, &korlat) != 0)
                _exit(126);
        }
        // Copies made above and the pipe's ends would otherwise stay open in the program.
        for (int fd = 3; fd < 256; ++fd)
            close(fd);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        if (verem > 0) {
            // The environment lies on the initial stack: a small fixed one, so
            // that what is left for the program does not depend on the caller.
            char* kornyezet[] = {const_cast<char*>("PATH=/usr/bin:/bin"), const_cast<char*>("LC_ALL=C"),
                                 nullptr};
            execve(args[0], args.data(), kornyezet);
        } else {
            execv(args[0], args.data());
        }
        // Reached only when exec fails; _exit leaves the stdio buffers copied from the parent
        // unflushed.
        _exit(127);
    }
    // Stored even when it is -1, since bevar looks up every child.
    hibafajlok[gyerek] = hiba;
    return gyerek;
}

futas bevar(pid_t gyerek)
{
    futas f{{}, {}, -1};
    int allapot = 0;
    waitpid(gyerek, &allapot, 0);
    if (WIFEXITED(allapot))
        f.allapot = WEXITSTATUS(allapot);
    const int hiba = hibafajlok.at(gyerek);
    hibafajlok.erase(gyerek);
    if (hiba < 0)
        return f;
    // The offset is shared with the child, whose writes left it at the end.
    lseek(hiba, 0, SEEK_SET);
    f.hibak = mind(hiba);
    close(hiba);
    return f;
}

int bemenetfajl(const std::string& bemenet)
{
    const int be = ideiglenes();
    if (write(be, bemenet.data(), bemenet.size()) != static_cast<ssize_t>(bemenet.size()))
        throw std::runtime_error("cannot write the input file");
    lseek(be, 0, SEEK_SET);
    return be;
}

futas futtat_leiron(int be, int hibak, long verem, const std::vector<std::string>& argumentumok)
{
    int cso[2];
    if (pipe(cso) != 0)
        throw std::runtime_error("pipe");
    const pid_t gyerek = indit(be, cso[1], hibak, verem, argumentumok);
    // While the parent held a write end, mind would never see the end of the pipe.
    close(cso[1]);
    if (be >= 0)
        close(be);
    if (hibak >= 0)
        close(hibak);
    // Read before waiting: a child that fills the pipe blocks until someone reads, and would never
    // exit.
    const std::string kimenet = mind(cso[0]);
    close(cso[0]);
    futas f = bevar(gyerek);
    f.kimenet = kimenet;
    return f;
}

futas futtat(const std::string& bemenet, const std::vector<std::string>& argumentumok)
{
    // A file rather than a pipe for input: the child may stop reading early.
    return futtat_leiron(bemenetfajl(bemenet), hibafajlba, 0, argumentumok);
}
