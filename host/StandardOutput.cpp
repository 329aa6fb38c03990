#include "host/StandardOutput.h"

#include <unistd.h>

#include <cstring>

#include "host/DescriptorBuffer.h"
#include "platform/util/Classes.h"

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
        throw Exception(std::string("Não foi possível gravar a saída padrão: ") + std::strerror(output.buffer.Error()));
}
