#include <cstdio>

int main()
{
    std::fputs("Pelorin: the main window is not built yet. The game rules are built and tested "
               "(scripts/test); the playable window comes next.\n",
               stderr);
    return 1;
}
