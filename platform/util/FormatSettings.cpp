/*
 * A single process-wide settings object, built on first use and shared.
 */
#include "platform/util/SysUtils.h"

TFormatSettings& FormatSettings() {
    static TFormatSettings settings;
    return settings;
}
