/*
 * Builds a classic BPF program for seccomp and installs it in the calling process. The program
 * loads the system call number once. For each nonzero error it then appends a compare followed by
 * a "return this errno" step, and it ends by allowing every other call. If the program cannot be
 * installed, the process exits with 126.
 */
#include "RefusedCalls.h"

#include <linux/filter.h>
#include <linux/fs.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstddef>
#include <vector>

namespace {

sock_filter load(unsigned offset) { return BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offset); }
sock_filter answer(unsigned value) { return BPF_STMT(BPF_RET | BPF_K, value); }
sock_filter refuse(int error) { return answer(SECCOMP_RET_ERRNO | static_cast<unsigned>(error)); }

// The calls numbered numbers answer error: appended after the number is loaded.
void refuseCalls(std::vector<sock_filter>& filter, std::initializer_list<unsigned> numbers, int error) {
    // An error of 0 adds no instructions, so that call is left alone.
    if (error == 0) return;
    for (unsigned number : numbers) {
        // On a match the jump offset is 0 and control falls into the refusal; otherwise it is 1
        // and skips over it.
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, number, 0, 1));
        filter.push_back(refuse(error));
    }
}

}  // namespace

void RefuseCalls(const RefusedCalls& refused) {
    std::vector<sock_filter> filter{load(offsetof(struct seccomp_data, nr))};
    refuseCalls(filter, {__NR_link, __NR_linkat}, refused.link);
    refuseCalls(filter, {__NR_unlink, __NR_unlinkat}, refused.unlink);
    refuseCalls(filter, {__NR_flock}, refused.flock);
    // This block comes last because it overwrites the accumulator with args[4]; any compares of
    // call numbers placed after it would test the flags instead.
    if (refused.renameFlags != 0) {
        // When the call is not renameat2, the jump skips the three instructions below and lands on
        // the final allow.
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 0, 3));
        filter.push_back(load(offsetof(struct seccomp_data, args[4])));
        // JSET is true when either flag bit is set, and that case is refused; a renameat2 call
        // without these bits jumps one step to the allow.
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, RENAME_EXCHANGE | RENAME_NOREPLACE, 0, 1));
        filter.push_back(refuse(refused.renameFlags));
    }
    filter.push_back(answer(SECCOMP_RET_ALLOW));
    const struct sock_fprog program {static_cast<unsigned short>(filter.size()), filter.data()};
    // NO_NEW_PRIVS must be set before an unprivileged process may install a filter; 126 keeps this
    // failure apart from the 127 of a failed exec.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
        _exit(126);
}
