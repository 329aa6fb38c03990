// A plug-in that registers no report class.

#include "frame/kpxBaseDllReg.h"
