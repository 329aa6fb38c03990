#include "host/CommandLine.h"

#include "platform/util/SysUtils.h"

const char* const kUsage =
    "uso:\n"
    "  vlum list [--plugins DIR]\n"
    "  vlum print PLUGIN --db FILE [-p NAME=VALUE]... [--definition NAME]\n"
    "             [--format text|transcript] [--out FILE] [--plugins DIR]\n"
    "  vlum dialog PLUGIN [-p NAME=VALUE]... [--definition NAME] [--plugins DIR]\n"
    "  vlum demo-db FILE [--scale N]\n";

namespace {

std::pair<std::string, std::string> nameValue(const std::string& text) {
    size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0) throw UsageError("parâmetro sem NOME=VALOR: " + text);
    return {text.substr(0, equals), text.substr(equals + 1)};
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    if (arguments.empty()) throw UsageError("falta o comando");
    CommandLine line;
    line.Command = arguments[0];
    if (line.Command != "list" && line.Command != "print" && line.Command != "dialog" && line.Command != "demo-db")
        throw UsageError("comando desconhecido: " + line.Command);

    auto valueAfter = [&](size_t& i) -> const std::string& {
        if (i + 1 >= arguments.size()) throw UsageError("falta o valor de " + arguments[i]);
        return arguments[++i];
    };
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-p") line.Parameters.push_back(nameValue(valueAfter(i)));
        else if (argument == "--db") line.Database = valueAfter(i);
        else if (argument == "--definition") line.Definition = valueAfter(i);
        else if (argument == "--format") line.Format = valueAfter(i);
        else if (argument == "--out") line.Output = valueAfter(i);
        else if (argument == "--plugins") line.Plugins = valueAfter(i);
        else if (argument == "--scale") {
            line.Scale = StrToIntDef(valueAfter(i), 0);
            if (line.Scale < 1) throw UsageError("--scale pede um número inteiro positivo");
        } else if (argument.rfind("-", 0) == 0) throw UsageError("opção desconhecida: " + argument);
        else if (line.Target.empty()) line.Target = argument;
        else throw UsageError("argumento a mais: " + argument);
    }

    bool needsTarget = line.Command != "list";
    if (needsTarget && line.Target.empty()) throw UsageError("falta o plug-in ou o arquivo");
    if (!needsTarget && !line.Target.empty()) throw UsageError("argumento a mais: " + line.Target);
    if (line.Command == "print" && line.Database.empty()) throw UsageError("print pede --db FILE");
    if (line.Format != "text" && line.Format != "transcript") throw UsageError("formato desconhecido: " + line.Format);
    return line;
}
