/* Exits 0 when this machine can run 32-bit x86 code inside a 64-bit process, as Wine's WoW64
 * mode does: a far return into the 32-bit user code segment (selector 0x23), a few 32-bit
 * instructions, and a far jump back to 64-bit code (selector 0x33). Where the machine has no
 * 32-bit code segment the far return faults and the process dies of SIGSEGV. */
#include <stdint.h>
#include <string.h>
#include <sys/mman.h>

int main(void)
{
    /* Code below 4 GiB, so 32-bit code can address it. */
    unsigned char* page = mmap((void*)0x100000, 4096, PROT_READ | PROT_WRITE | PROT_EXEC,
                               MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (page == MAP_FAILED)
        return 2;
    /* At 0x100100, 32-bit: mov eax, 0x1234; jmp far 0x33:0x100200. */
    const unsigned char code32[] = {0xB8, 0x34, 0x12, 0, 0, 0xEA, 0x00, 0x02, 0x10, 0, 0x33, 0};
    memcpy(page + 0x100, code32, sizeof code32);
    /* At 0x100200, 64-bit: jmp rcx (rcx holds the way back). */
    page[0x200] = 0xFF;
    page[0x201] = 0xE1;
    unsigned long result = 0;
    __asm__ volatile("lea 1f(%%rip), %%rcx\n\t"
                     "pushq $0x23\n\t"
                     "pushq $0x100100\n\t"
                     "lretq\n"
                     "1:"
                     : "=a"(result)
                     :
                     : "rcx", "memory");
    return result == 0x1234 ? 0 : 1;
}
