/*
 * Builds the platform Exception for a failed file operation from a verb, the file's name and
 * errno.
 */
#include "host/FileFailure.h"

#include "platform/util/PathFailure.h"

Exception FileFailure(const std::string& verb, const std::string& what, int error) {
    return Exception("Não foi possível " + verb + " " + what + ": " + SystemReason(error));
}
