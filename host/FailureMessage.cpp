/*
 * Turns a caught exception into the text shown on standard error, passing each line of it through
 * ReaderText.
 */
#include "host/FailureMessage.h"

#include "platform/util/Classes.h"
#include "platform/util/Utf8Text.h"

std::string FailureMessage(const std::exception& failure, const CommandLine& line) {
    if (const auto* platform = dynamic_cast<const Exception*>(&failure)) return ShownMessage(platform->Message());
    std::string command = "vlum " + line.Command;
    if (!line.Target.empty()) command += " " + line.Target;
    return ShownMessage("Erro interno ao executar " + command + ": " + failure.what());
}

std::string ShownMessage(const std::string& message) {
    std::string shown;
    size_t start = 0;
    // Splits on '\n' and keeps the line ends. For example, "a\nb" becomes ReaderText("a") + "\n" +
    // ReaderText("b"), and a trailing newline leaves an empty last part.
    for (size_t end = message.find('\n'); end != std::string::npos; start = end + 1, end = message.find('\n', start))
        shown += ReaderText(message.substr(start, end - start)) + "\n";
    return shown + ReaderText(message.substr(start));
}
