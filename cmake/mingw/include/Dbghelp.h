// Windows headers ignore the case of a file name; this file system does not.
#pragma once
#include <dbghelp.h>
