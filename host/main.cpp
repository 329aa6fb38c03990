// vlum: the host program. Loads report plug-ins, builds their report objects from the report
// definitions, has them print on a database and renders what they printed.

#include <fcntl.h>
#include <unistd.h>

#include <iostream>
#include <memory>
#include <optional>

#include "db/SchemaTables.h"
#include "host/ChartPictures.h"
#include "host/CommandLine.h"
#include "host/DemoDatabaseFile.h"
#include "host/DialogRun.h"
#include "host/FailureMessage.h"
#include "host/InterruptCleanup.h"
#include "host/Leftovers.h"
#include "host/OfficeDatabase.h"
#include "host/OutputFile.h"
#include "host/OutputTarget.h"
#include "host/ParameterList.h"
#include "host/PluginDirectory.h"
#include "host/ProgressBar.h"
#include "host/ReportRun.h"
#include "host/RunOutputs.h"
#include "host/StandardOutput.h"
#include "host/TextRenderer.h"
#include "host/TranscriptRenderer.h"
#include "platform/data/DatabaseIdentity.h"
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

// The database a print or dialog reads, once it is known to be the office's.
std::unique_ptr<Nutildb::TnConexao> openOfficeDatabase(const DatabaseIdentity& database) {
    auto connection = std::make_unique<Nutildb::TnConexao>(database);
    CheckOfficeDatabase(*connection, database.Name(), SchemaTables());
    return connection;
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
                StandardOutput() << name << "\t(sem classe registrada)\n";
                continue;
            }
            TkpxReport report;
            StandardOutput() << name << "\t" << reportClass->ClassName() << "\t" << reportClass->Create(&report)->Versao() << "\n";
        } catch (const std::exception& e) {
            std::cerr << ShownMessage(name + ": " + e.what()) << "\n";
            status = 1;
        }
    }
    return status;
}

// The report written out, and with it the pictures of --charts; then its messages on standard
// error, and the notice that nothing matched when the report printed no section and said no
// error. Status 1 when the messages hold an error, though what the report printed stands.
int printReport(const CommandLine& line, const DatabaseIdentity& database) {
    PluginLibrary plugin(ExistingPluginPath(pluginDirectory(line), line.Target));
    ReportDefinition definition = definitionFor(line);
    database.Check();  // nothing is written for a run that cannot open it
    CheckRunOutputs(line.Output, IsStandardOutput(line.Output), line.Charts, definition.Name, database.Files());
    OutputFile output("--out", line.Output, database.Files());
    std::unique_ptr<ReportWriter> writer;
    if (line.Format == "transcript") writer = std::make_unique<TranscriptWriter>(output.Stream());
    else writer = std::make_unique<TextWriter>(output.Stream());
    const auto connection = openOfficeDatabase(database);
    // A report written to the terminal shows its own progress; the bar would cut into it.
    const bool reportOnTerminal = output.IsStandardOutput() && isatty(STDOUT_FILENO) != 0;
    ProgressBar bar(isatty(STDERR_FILENO) != 0 && !reportOnTerminal);
    std::unique_ptr<ChartPictures> pictures;
    if (!line.Charts.empty())
        pictures = std::make_unique<ChartPictures>(*writer, line.Charts, definition.Name, database.Files());
    TkpxPrintSink* sink = pictures ? static_cast<TkpxPrintSink*>(pictures.get()) : writer.get();
    PrintedReport printed = PrintReport(plugin, definition, line.Parameters, bar.Observer(), sink);
    bar.Finish();
    if (pictures) pictures->Commit(&output);
    else output.Commit();
    std::cerr << writer->Messages(*printed.Report);
    const bool failed = ReportedError(*printed.Report);
    if (PrintedNothing(*printed.Report) && !failed) std::cerr << "Nenhum dado para os parâmetros informados.\n";
    return failed ? 1 : 0;
}

void showParameters(const CommandLine& line) {
    ExistingPluginPath(pluginDirectory(line), line.Target);
    StandardOutput() << DescribeParameters(definitionFor(line));
}

// database: none without --db.
int runDialog(const CommandLine& line, const DatabaseIdentity* database) {
    PluginLibrary plugin(ExistingPluginPath(pluginDirectory(line), line.Target));
    if (database) database->Check();
    const DatabaseFiles files = database ? database->Files() : DatabaseFiles();
    CheckRunOutputs(line.Output, true, "", "", files);  // its lines go to standard output; no pictures
    CheckStandardOutput(files);
    std::unique_ptr<Nutildb::TnConexao> connection;
    if (database) connection = openOfficeDatabase(*database);
    DialogOptions options{line.DialogSteps, !line.NoForm, line.Format, line.Output, files};
    const DialogResult result = RunDialog(plugin, definitionFor(line), options);
    StandardOutput() << result.Lines;
    return result.ReportedError ? 1 : 0;
}

// "vlum help" and "vlum --help" give every command's usage; "vlum help COMMAND" and
// "vlum COMMAND --help" that command's options.
std::string helpText(const CommandLine& line) {
    if (line.Command != "help") return CommandHelp(line.Command);
    return line.Target.empty() ? kUsage : CommandHelp(line.Target);
}

// database: the one --db names, none without it.
int run(const CommandLine& line, const DatabaseIdentity* database) {
    for (const auto& [name, value] : line.Globals) nDMDBXDataModel::SetGlobal(name, value);
    if (line.Help) StandardOutput() << helpText(line);
    else if (line.Command == "list") return listPlugins(line);
    else if (line.Command == "print") return printReport(line, *database);
    else if (line.Command == "params") showParameters(line);
    else if (line.Command == "dialog") return runDialog(line, database);
    else WriteDemoDatabase(line.Target, line.Scale);
    return 0;
}

// The temporary files the run could not remove as they went (LeftTemporaryFiles), after what it
// said last.
void tellLeftTemporaryFiles(const std::optional<DatabaseIdentity>& database) {
    const DatabaseFiles files = database ? database->Files() : DatabaseFiles();
    std::cerr << ShownMessage(LeftTemporaryFiles().Lines("o arquivo temporário", "arquivos temporários", files));
}

// A standard descriptor the program was started without is taken by /dev/null opened for
// reading only: no file the run opens can land on it, and writing to it fails as it should.
void holdClosedStandardDescriptors() {
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor)
        if (fcntl(descriptor, F_GETFD) < 0) open("/dev/null", O_RDONLY);
}

}  // namespace

int main(int argc, char** argv) {
    holdClosedStandardDescriptors();
    RemoveRegisteredFilesOnInterrupt();
    CommandLine line;
    std::optional<DatabaseIdentity> database;
    try {
        line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
        // Standard error on one of the database's files leaves nowhere safe to say anything,
        // not even why the run stops.
        if (!line.Database.empty()) database.emplace(line.Database);
        if (database && database->Files().HoldsDescriptor(STDERR_FILENO)) return 1;
        const int status = run(line, database ? &*database : nullptr);
        FlushStandardOutput();
        tellLeftTemporaryFiles(database);
        return status;
    } catch (const UsageError& e) {
        std::cerr << "vlum: " << ShownMessage(e.what()) << "\n" << kUsage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << FailureMessage(e, line) << "\n";
        tellLeftTemporaryFiles(database);
        return 1;
    }
}
