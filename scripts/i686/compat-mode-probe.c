/* Exits 0 when this machine can run 32-bit x86 code inside a 64-bit process, as Wine's WoW64
 * mode does: a far return into the 32-bit user code segment (selector 0x23), a few 32-bit
 * instructions, and a far jump back to 64-bit code (selector 0x33). Where the machine has no
 * 32-bit code segment the far return faults and the process dies of SIGSEGV.
 *
 * After the way back, the upper halves of the registers are undefined (some virtual processors
 * clear them, real ones keep them), so the 64-bit code restores the stack pointer and the way
 * back from memory below 4 GiB, as Wine does, and the registers the compiler keeps from the
 * stack: relying on them would make such a machine look like one without 32-bit code. */
#include <stdint.h>
#include <string.h>
#include <sys/mman.h>

int main(void)
{
    /* Code and the saved stack pointer below 4 GiB, so 32-bit code can address them. */
    unsigned char* page = mmap((void*)0x100000, 4096, PROT_READ | PROT_WRITE | PROT_EXEC,
                               MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (page == MAP_FAILED)
        return 2;
    /* At 0x100100, 32-bit: mov eax, 0x1234; jmp far 0x33:0x100200. */
    const unsigned char code32[] = {0xB8, 0x34, 0x12, 0, 0, 0xEA, 0x00, 0x02, 0x10, 0, 0x33, 0};
    memcpy(page + 0x100, code32, sizeof code32);
    /* At 0x100200, 64-bit: mov rsp, [0x100300]; jmp [0x100308]. */
    const unsigned char code64[] = {0x48, 0x8B, 0x24, 0x25, 0x00, 0x03, 0x10, 0x00,
                                    0xFF, 0x24, 0x25, 0x08, 0x03, 0x10, 0x00};
    memcpy(page + 0x200, code64, sizeof code64);
    unsigned long result = 0;
    /* Past the red zone, the registers the compiler may keep are saved on the stack; the stack
     * pointer and the way back go to 0x100300 and 0x100308. */
    __asm__ volatile("sub $128, %%rsp\n\t"
                     "push %%rbp\n\t"
                     "push %%rbx\n\t"
                     "push %%r12\n\t"
                     "push %%r13\n\t"
                     "push %%r14\n\t"
                     "push %%r15\n\t"
                     "lea 1f(%%rip), %%rcx\n\t"
                     "mov %%rcx, 0x100308\n\t"
                     "mov %%rsp, 0x100300\n\t"
                     "pushq $0x23\n\t"
                     "pushq $0x100100\n\t"
                     "lretq\n"
                     "1:\n\t"
                     "pop %%r15\n\t"
                     "pop %%r14\n\t"
                     "pop %%r13\n\t"
                     "pop %%r12\n\t"
                     "pop %%rbx\n\t"
                     "pop %%rbp\n\t"
                     "add $128, %%rsp"
                     : "=a"(result)
                     :
                     : "rcx", "rdx", "rsi", "rdi", "r8", "r9", "r10", "r11", "memory", "cc");
    return (uint32_t)result == 0x1234 ? 0 : 1;
}
