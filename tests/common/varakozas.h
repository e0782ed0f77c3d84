// How a test knows that a thread or a process waits in a system call, without
// sleeping for it: /proc/<tid>/syscall names the call a task is blocked in.
#pragma once

#include <atomic>
#include <fstream>
#include <string>
#include <vector>

#include <sched.h>
#include <sys/syscall.h>

// Waits until the task tid is blocked in one of the calls hivasok: true, or
// false once it has ended or vege is set (a thread that got past the call).
inline bool rendszerhivasban(long tid, const std::vector<long>& hivasok,
                             const std::atomic<bool>* vege = nullptr)
{
    const std::string ut = "/proc/" + std::to_string(tid);
    while (vege == nullptr || !*vege) {
        // A zombie has left every call for good.
        std::ifstream stat(ut + "/stat");
        std::string sor;
        if (!std::getline(stat, sor) || sor.rfind(')') == std::string::npos ||
            sor.find_first_of("ZX", sor.rfind(')') + 2) == sor.rfind(')') + 2)
            return false;
        std::ifstream allapot(ut + "/syscall");
        std::string hivas;
        if (!(allapot >> hivas))
            return false;
        if (hivas != "running" && hivas != "-1") {
            for (const long h : hivasok) {
                if (std::stol(hivas) == h)
                    return true;
            }
        }
        sched_yield();
    }
    return false;
}

// The calls a wait for a descriptor is made of, here and under qemu-user.
inline const std::vector<long> pollhivasok = {
#ifdef SYS_poll
    SYS_poll,
#endif
    SYS_ppoll};
