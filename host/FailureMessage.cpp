#include "host/FailureMessage.h"

#include "platform/util/Classes.h"

std::string FailureMessage(const std::exception& failure, const CommandLine& line) {
    if (dynamic_cast<const Exception*>(&failure)) return failure.what();
    std::string command = "vlum " + line.Command;
    if (!line.Target.empty()) command += " " + line.Target;
    return "Erro interno ao executar " + command + ": " + failure.what();
}
