// vlum: the host program. Loads report plug-ins, builds their report objects from the report
// definitions, has them print on a database and renders what they printed.

#include <unistd.h>

#include <iostream>
#include <memory>

#include "db/DemoDatabase.h"
#include "host/ChartPictures.h"
#include "host/CommandLine.h"
#include "host/DialogRun.h"
#include "host/OutputFile.h"
#include "host/ParameterList.h"
#include "host/PluginDirectory.h"
#include "host/ProgressBar.h"
#include "host/ReportRun.h"
#include "host/TextRenderer.h"
#include "host/TranscriptRenderer.h"
#include "platform/datamodules/nDMDBXDataModel.h"

namespace {

std::string pluginDirectory(const CommandLine& line) {
    return line.Plugins.empty() ? DefaultPluginDirectory() : line.Plugins;
}

// The definition to print with; it must be one of the plug-in's own.
ReportDefinition definitionFor(const CommandLine& line) {
    const std::string name = line.Definition.empty() ? line.Target : line.Definition;
    ReportDefinition definition = ReportDefinition::Load(DefinitionPath(name));
    if (definition.Plugin != line.Target)
        throw Exception("A definição " + name + " é do plug-in " + definition.Plugin + ", não de " + line.Target + ".");
    return definition;
}

// Lists every plug-in that loads; each one that does not goes to stderr with the reason.
int listPlugins(const CommandLine& line) {
    std::string directory = pluginDirectory(line);
    int status = 0;
    for (const std::string& name : ListPlugins(directory)) {
        try {
            PluginLibrary plugin(PluginPath(directory, name));
            const TkpxBaseDllClass* reportClass = plugin.ClassDll();
            if (!reportClass) {
                std::cout << name << "\t(sem classe registrada)\n";
                continue;
            }
            TkpxReport report;
            std::cout << name << "\t" << reportClass->ClassName() << "\t" << reportClass->Create(&report)->Versao() << "\n";
        } catch (const std::exception& e) {
            std::cerr << name << ": " << e.what() << "\n";
            status = 1;
        }
    }
    return status;
}

void printReport(const CommandLine& line) {
    PluginLibrary plugin(ExistingPluginPath(pluginDirectory(line), line.Target));
    ReportDefinition definition = definitionFor(line);
    OutputFile output(line.Output, line.Database);
    Nutildb::TnConexao connection(line.Database);
    // A report written to the terminal shows its own progress; the bar would cut into it.
    const bool reportOnTerminal = output.IsStandardOutput() && isatty(STDOUT_FILENO) != 0;
    ProgressBar bar(isatty(STDERR_FILENO) != 0 && !reportOnTerminal);
    std::unique_ptr<ReportWriter> writer;
    if (line.Format == "transcript") writer = std::make_unique<TranscriptWriter>(output.Stream());
    else writer = std::make_unique<TextWriter>(output.Stream());
    std::unique_ptr<ChartPictures> pictures;
    if (!line.Charts.empty()) pictures = std::make_unique<ChartPictures>(*writer, line.Charts, line.Database);
    TkpxPrintSink* sink = pictures ? static_cast<TkpxPrintSink*>(pictures.get()) : writer.get();
    PrintedReport printed = PrintReport(plugin, definition, line.Parameters, bar.Observer(), sink);
    bar.Finish();
    writer->Finish(*printed.Report);
    output.Commit();
    if (pictures) pictures->Commit();
    if (PrintedNothing(*printed.Report)) std::cerr << "Nenhum dado para os parâmetros informados.\n";
}

void showParameters(const CommandLine& line) {
    ExistingPluginPath(pluginDirectory(line), line.Target);
    std::cout << DescribeParameters(definitionFor(line));
}

void runDialog(const CommandLine& line) {
    PluginLibrary plugin(ExistingPluginPath(pluginDirectory(line), line.Target));
    std::unique_ptr<Nutildb::TnConexao> connection;
    if (!line.Database.empty()) connection = std::make_unique<Nutildb::TnConexao>(line.Database);
    DialogOptions options{line.DialogSteps, !line.NoForm, line.Format, line.Output, line.Database};
    std::cout << RunDialog(plugin, definitionFor(line), options);
}

// "vlum help" and "vlum --help" give every command's usage; "vlum help COMMAND" and
// "vlum COMMAND --help" that command's options.
std::string helpText(const CommandLine& line) {
    if (line.Command != "help") return CommandHelp(line.Command);
    return line.Target.empty() ? kUsage : CommandHelp(line.Target);
}

int run(const CommandLine& line) {
    for (const auto& [name, value] : line.Globals) nDMDBXDataModel::SetGlobal(name, value);
    if (line.Help) std::cout << helpText(line);
    else if (line.Command == "list") return listPlugins(line);
    else if (line.Command == "print") printReport(line);
    else if (line.Command == "params") showParameters(line);
    else if (line.Command == "dialog") runDialog(line);
    else DemoDatabase::Criar(line.Target, line.Scale);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc)));
    } catch (const UsageError& e) {
        std::cerr << "vlum: " << e.what() << "\n" << kUsage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
