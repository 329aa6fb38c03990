/*
 * Holds one lazily built stream over descriptor 1, whose buffer records write errors.
 * FlushStandardOutput flushes that stream and turns any recorded error into a FileFailure.
 */
#include "host/StandardOutput.h"

#include <unistd.h>

#include "host/DescriptorBuffer.h"
#include "host/FileFailure.h"

namespace {

struct Checked {
    DescriptorBuffer buffer{STDOUT_FILENO};
    std::ostream stream{&buffer};
};

Checked& standardOutput() {
    static Checked output;
    return output;
}

}  // namespace

std::ostream& StandardOutput() { return standardOutput().stream; }

void FlushStandardOutput() {
    Checked& output = standardOutput();
    output.stream.flush();
    if (output.buffer.Error() != 0)
        throw FileFailure("gravar", "a saída padrão", output.buffer.Error());
}
