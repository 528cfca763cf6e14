#pragma once

// The program's icon has the lowest id, so the shell shows it for Ombrix.exe.
#define IDI_OMBRIX 1
#define IDI_HELP 2
