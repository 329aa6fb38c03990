/*
 * Turns the program's argument list into a CommandLine. A table keyed by command gives each
 * command's accepted options, whether it takes a target, and its help text. Parse answers help
 * first. It then walks the arguments, filling fields and recording -p, --action, --conf, --cancel
 * and --print as dialog steps in the order given. The required target, --db for print and the
 * format are checked only after the walk. Only then are the -g values and --conf texts passed
 * through TypedText and the --conf numbers read.
 */
#include "host/CommandLine.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "host/ParameterCheck.h"
#include "platform/util/SysUtils.h"
#include "platform/util/Utf8Text.h"

// The summary of every command; each command's Help text in commands() lists its options in more
// detail.
const char* const kUsage =
    "uso:\n"
    "  vlum list [--plugins DIR]\n"
    "  vlum print PLUGIN --db FILE [-p NAME=VALUE]... [-g NAME=VALUE]... [--definition NAME]\n"
    "             [--format text|transcript] [--out FILE|-] [--charts DIR] [--plugins DIR]\n"
    "  vlum params PLUGIN [--definition NAME] [--plugins DIR]\n"
    "  vlum dialog PLUGIN [-p NAME=VALUE]... [-g NAME=VALUE]... [--db FILE] [--no-form]\n"
    "             [--action NAME] [--conf EMP/ESTAB=LIVRO,FOLHA,INDICE] [--cancel] [--print]\n"
    "             [--format text|transcript] [--out FILE|-] [--definition NAME] [--plugins DIR]\n"
    "  vlum demo-db FILE [--scale N]\n"
    "  vlum help [COMMAND]    (ou --help, -h; vlum COMMAND --help mostra as opções do comando)\n";

namespace {

// Upper bound of --scale, quoted in the error message and in demo-db's help text.
constexpr int kMaxScale = 1000;

// One command's rules. Options are the exact option words it accepts, whether they take a value or
// are flags. NeedsTarget says whether one positional argument is required. Help is the text
// CommandHelp returns.
struct CommandSpec {
    std::vector<std::string> Options;
    bool NeedsTarget;
    const char* Help;
};

// Built once, on first call, as a function-local static, so it is ready whatever the order of
// static initialisation. std::map keeps the commands sorted, which fixes the order in which Parse
// searches other commands for a misplaced option.
const std::map<std::string, CommandSpec>& commands() {
    static const std::map<std::string, CommandSpec> table = {
        {"list",
         {{"--plugins"},
          false,
          "uso: vlum list [--plugins DIR]\n"
          "Lista os plug-ins do diretório com a classe de relatório e a versão de cada um; os que não\n"
          "carregam vão para a saída de erros, com o motivo.\n"
          "  --plugins DIR        diretório dos plug-ins (padrão: plugins/ ao lado do programa)\n"}},
        {"print",
         {{"-p", "-g", "--db", "--definition", "--format", "--out", "--charts", "--plugins"},
          true,
          "uso: vlum print PLUGIN --db FILE [opções]\n"
          "Imprime o relatório do plug-in com os dados do banco FILE.\n"
          "  --db FILE            banco de dados SQLite, aberto só para leitura\n"
          "  -p NAME=VALUE        valor de um parâmetro (datas dd/mm/aaaa); vlum params PLUGIN mostra os\n"
          "                       parâmetros do relatório\n"
          "  -g NAME=VALUE        valor global do sistema (como gCodigoEmpresaAtiva, a empresa ativa)\n"
          "  --definition NAME    outra definição de relatório do mesmo plug-in\n"
          "  --format text|transcript  páginas em texto (padrão) ou linhas JSON\n"
          "  --out FILE|-         grava em FILE em vez da saída padrão (- é a saída padrão)\n"
          "  --charts DIR         grava cada gráfico impresso em DIR como DEFINIÇÃO-N.svg\n"
          "  --plugins DIR        diretório dos plug-ins\n"}},
        {"params",
         {{"--definition", "--plugins"},
          true,
          "uso: vlum params PLUGIN [--definition NAME] [--plugins DIR]\n"
          "Mostra os parâmetros do relatório: nome, descrição, tipo, se é obrigatório, valor padrão\n"
          "e os valores que aceita.\n"
          "  --definition NAME    outra definição de relatório do mesmo plug-in\n"
          "  --plugins DIR        diretório dos plug-ins\n"}},
        {"dialog",
         {{"-p", "-g", "--db", "--no-form", "--action", "--conf", "--cancel", "--print", "--format", "--out",
           "--definition", "--plugins"},
          true,
          "uso: vlum dialog PLUGIN [opções]\n"
          "Executa o diálogo de parâmetros sem janela, entrando cada valor dado, e mostra as linhas\n"
          "de cada diálogo aberto por --action, ao abrir e ao fechar, cada parâmetro com seu valor e\n"
          "se está obrigatório e habilitado, e os botões que o relatório criou com o estado de suas\n"
          "ações. -p, --action, --conf, --cancel e --print agem na ordem dada;\n"
          "um diálogo aberto fecha com OK na opção seguinte que não seja --conf, ou no fim.\n"
          "  -p NAME=VALUE        valor entrado no parâmetro\n"
          "  -g NAME=VALUE        valor global do sistema (como gCodigoEmpresaAtiva, a empresa ativa)\n"
          "  --db FILE            banco de dados SQLite que o diálogo e --print leem\n"
          "  --no-form            o diálogo não entrega a janela ao relatório (nenhum botão)\n"
          "  --action NAME        clica no botão da ação NAME\n"
          "  --conf EMP/ESTAB=LIVRO,FOLHA,INDICE  altera uma linha do diálogo aberto\n"
          "  --cancel             fecha o diálogo aberto com cancelar\n"
          "  --print              imprime o relatório do diálogo, como está (--format e --out como em print)\n"
          "  --format text|transcript  formato de --print\n"
          "  --out FILE|-         grava a impressão em FILE em vez da saída padrão\n"
          "  --definition NAME    outra definição de relatório do mesmo plug-in\n"
          "  --plugins DIR        diretório dos plug-ins\n"}},
        {"demo-db",
         {{"--scale"},
          true,
          "uso: vlum demo-db FILE [--scale N]\n"
          "Grava o banco de demonstração em FILE (sempre o mesmo conteúdo).\n"
          "  --scale N            multiplica tempos, custos e impressões por N (1 a 1000)\n"}},
    };
    return table;
}

bool isHelp(const std::string& argument) { return argument == "--help" || argument == "-h"; }

// A value typed for the report (-p, -g, --conf) as the platform's text: typed on a terminal
// in Latin-1 or code page 1252, its accented letters come as single bytes that are not UTF-8,
// and are read in code page 1252 as stored text is.
std::string typed(const std::string& argument) { return Utf8FromStored(argument); }

// Splits at the first '=', so the value may itself hold '=': "a=b=c" gives name "a" and value
// "b=c". No '=' or an empty name such as "=x" is a UsageError. An empty value such as "a=" is
// allowed.
std::pair<std::string, std::string> nameValue(const std::string& text) {
    size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0) throw UsageError("parâmetro sem NOME=VALOR: " + QuotedValue(text));
    return {text.substr(0, equals), text.substr(equals + 1)};
}

// The numbers of "--conf EMP/ESTAB=LIVRO,FOLHA,INDICE": five whole numbers.
std::vector<int> confNumbers(const std::string& text) {
    // The three parts are joined with commas into one list of five, so "1/2=3,4,5" becomes
    // "1,2,3,4,5". Without a '/' before an '=', the list is empty and the first number fails.
    const size_t slash = text.find('/');
    const size_t equals = text.find('=');
    const std::string numbers = slash < equals && equals != std::string::npos
                                    ? text.substr(0, slash) + "," + text.substr(slash + 1, equals - slash - 1) + "," +
                                          text.substr(equals + 1)
                                    : "";
    std::vector<int> read;
    size_t start = 0;
    // Each field is trimmed, must parse and must fit an int, and only the fifth may be the last.
    // In "1,2,3,4" the fourth field already reaches the end. In "1,2,3,4,5,6" the fifth does not.
    // Either way (end == npos) differs from (i == 4).
    for (int i = 0; i < 5; ++i) {
        const size_t end = numbers.find(',', start);
        int64_t value = 0;
        if (!TryStrToInt64(Trim(numbers.substr(start, end - start)), value) || value < INT32_MIN || value > INT32_MAX ||
            (end == std::string::npos) != (i == 4))
            throw UsageError("--conf pede EMP/ESTAB=LIVRO,FOLHA,INDICE com números inteiros: " + QuotedValue(text));
        read.push_back(static_cast<int>(value));
        // When end is npos, end + 1 wraps to 0, but that happens only on the fifth pass, after
        // which the loop stops.
        start = end + 1;
    }
    return read;
}

// A name not in the table is a UsageError; helpFor and CommandHelp rely on this to validate a
// command name.
const CommandSpec& specOf(const std::string& command) {
    auto found = commands().find(command);
    if (found == commands().end()) throw UsageError("comando desconhecido: " + QuotedValue(command));
    return found->second;
}

// "help", "--help" or "-h" may be followed by one known command. "help print" gives Target
// "print", while "help print x" is an error naming "x".
CommandLine helpFor(const std::vector<std::string>& arguments) {
    CommandLine line;
    line.Command = "help";
    line.Help = true;
    if (arguments.size() > 2) throw UsageError("argumento a mais: " + QuotedValue(arguments[2]));
    if (arguments.size() == 2) {
        specOf(arguments[1]);
        line.Target = arguments[1];
    }
    return line;
}

}  // namespace

std::string CommandHelp(const std::string& command) { return specOf(command).Help; }

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    if (arguments.empty()) throw UsageError("falta o comando");
    // Help as the first word is answered before any command lookup.
    if (arguments[0] == "help" || isHelp(arguments[0])) return helpFor(arguments);
    CommandLine line;
    line.Command = arguments[0];
    const CommandSpec& spec = specOf(line.Command);
    // A --help or -h anywhere after a known command wins over everything else. For example, "print
    // --bogus --help" shows print's help instead of an option error.
    if (std::any_of(arguments.begin() + 1, arguments.end(), isHelp)) {
        line.Help = true;
        return line;
    }

    // valueAfter moves i onto the option's value, so the loop does not read that value as an
    // argument. An option at the end of the list is a UsageError. The value may start with '-', so
    // "-p -x=1" takes "-x=1".
    auto valueAfter = [&](size_t& i) -> const std::string& {
        if (i + 1 >= arguments.size()) throw UsageError("falta o valor de " + arguments[i]);
        return arguments[++i];
    };
    // The message names arguments[i - 1], the option itself, because valueAfter has already moved
    // i onto the empty value.
    auto nonEmptyValueAfter = [&](size_t& i, const std::string& what) -> const std::string& {
        const std::string& value = valueAfter(i);
        if (value.empty()) throw UsageError(arguments[i - 1] + " pede " + what + ", não um texto vazio");
        return value;
    };
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" is not an option, so it is taken as the target; after --out it is consumed by
        // valueAfter instead.
        const bool isOption = argument.size() > 1 && argument[0] == '-';
        if (!isOption) {
            // Only one positional argument is taken, and only by a command with NeedsTarget. A
            // second one, or any given to list, is reported as extra.
            if (!spec.NeedsTarget || !line.Target.empty()) throw UsageError("argumento a mais: " + QuotedValue(argument));
            line.Target = argument;
            continue;
        }
        // An option that another command accepts is reported as not valid for this command rather
        // than unknown. For example, --scale given to print.
        if (std::find(spec.Options.begin(), spec.Options.end(), argument) == spec.Options.end()) {
            for (const auto& [command, other] : commands())
                if (std::find(other.Options.begin(), other.Options.end(), argument) != other.Options.end())
                    throw UsageError("a opção " + argument + " não vale para o comando " + line.Command);
            throw UsageError("opção desconhecida: " + QuotedValue(argument));
        }
        // Each -p is kept both in Parameters and as a Value step. The same value is then available
        // as a plain list and in its place among the dialog's steps.
        if (argument == "-p") {
            // The text is converted from the terminal's encoding before splitting, so the name and
            // the value both come out in the platform's text.
            line.Parameters.push_back(nameValue(typed(valueAfter(i))));
            line.DialogSteps.push_back({DialogStep::Value, line.Parameters.back().first, line.Parameters.back().second});
        } else if (argument == "-g") line.Globals.push_back(nameValue(typed(valueAfter(i))));
        else if (argument == "--no-form") line.NoForm = true;
        else if (argument == "--action") line.DialogSteps.push_back({DialogStep::Action, valueAfter(i), ""});
        else if (argument == "--conf") line.DialogSteps.push_back({DialogStep::Conf, typed(valueAfter(i)), ""});
        else if (argument == "--cancel") line.DialogSteps.push_back({DialogStep::Cancel, "", ""});
        else if (argument == "--print") line.DialogSteps.push_back({DialogStep::Print, "", ""});
        else if (argument == "--db") line.Database = valueAfter(i);
        else if (argument == "--definition") line.Definition = valueAfter(i);
        else if (argument == "--format") line.Format = valueAfter(i);
        else if (argument == "--out") line.Output = nonEmptyValueAfter(i, "um arquivo (ou - para a saída padrão)");
        else if (argument == "--charts") line.Charts = nonEmptyValueAfter(i, "um diretório");
        else if (argument == "--plugins") line.Plugins = valueAfter(i);
        else if (argument == "--scale") {
            // A value that is not a whole number becomes 0 and is refused by the range check, with
            // the same message as 0 or 1001.
            line.Scale = StrToIntDef(valueAfter(i), 0);
            if (line.Scale < 1 || line.Scale > kMaxScale)
                throw UsageError("--scale pede um número inteiro de 1 a " + std::to_string(kMaxScale));
        }
    }

    // These checks follow the walk, so an unknown option later on the line is reported first. The
    // format is checked once the last --format given has taken effect.
    if (spec.NeedsTarget && line.Target.empty()) throw UsageError("falta o plug-in ou o arquivo");
    if (line.Command == "print" && line.Database.empty()) throw UsageError("print pede --db FILE");
    if (line.Format != "text" && line.Format != "transcript") throw UsageError("formato desconhecido: " + QuotedValue(line.Format));
    // Once the command line is understood, the values typed for the globals and the dialog's
    // rows are read as a parameter's value is when the report takes it (TypedValue); a row's
    // text before its numbers, so that a control character is refused wherever it is.
    for (auto& [name, value] : line.Globals) value = TypedText(name, value);
    for (DialogStep& step : line.DialogSteps)
        if (step.What == DialogStep::Conf) step.Numbers = confNumbers(TypedText("--conf", step.Name));
    return line;
}
