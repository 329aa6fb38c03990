#pragma once

// Plug-ins are compiled with hidden visibility; everything the platform offers them
// must stay visible across the library boundary.
#define VLUM_API __attribute__((visibility("default")))
