// vlum: the host program. Loads report plug-ins, builds their report objects from the report
// definitions, has them print on a database and renders what they printed.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "db/DemoDatabase.h"
#include "host/CommandLine.h"
#include "host/DialogRun.h"
#include "host/PluginDirectory.h"
#include "host/ProgressBar.h"
#include "host/ReportRun.h"
#include "host/TextRenderer.h"
#include "host/TranscriptRenderer.h"

namespace {

std::string pluginDirectory(const CommandLine& line) {
    return line.Plugins.empty() ? DefaultPluginDirectory() : line.Plugins;
}

ReportDefinition definitionFor(const CommandLine& line) {
    return ReportDefinition::Load(DefinitionPath(line.Definition.empty() ? line.Target : line.Definition));
}

void listPlugins(const CommandLine& line) {
    std::string directory = pluginDirectory(line);
    for (const std::string& name : ListPlugins(directory)) {
        PluginLibrary plugin(PluginPath(directory, name));
        const TkpxBaseDllClass* reportClass = plugin.ClassDll();
        if (!reportClass) {
            std::cout << name << "\t(sem classe registrada)\n";
            continue;
        }
        TkpxReport report;
        std::cout << name << "\t" << reportClass->ClassName() << "\t" << reportClass->Create(&report)->Versao() << "\n";
    }
}

// Writes beside the target and renames, so a failure never leaves a partial file.
void writeOutput(const std::string& path, const std::string& text) {
    if (path.empty()) {
        std::cout << text;
        return;
    }
    std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            std::filesystem::remove(temporary);
            throw Exception("Não foi possível gravar " + path);
        }
    }
    std::filesystem::rename(temporary, path);
}

void printReport(const CommandLine& line) {
    ReportDefinition definition = definitionFor(line);
    PluginLibrary plugin(PluginPath(pluginDirectory(line), line.Target));
    Nutildb::TnConexao connection(line.Database);
    ProgressBar bar(isatty(STDERR_FILENO) != 0);
    PrintedReport printed = PrintReport(plugin, definition, line.Parameters, bar.Observer());
    writeOutput(line.Output, line.Format == "transcript" ? RenderTranscript(*printed.Report) : RenderText(*printed.Report));
}

void runDialog(const CommandLine& line) {
    ReportDefinition definition = definitionFor(line);
    PluginLibrary plugin(PluginPath(pluginDirectory(line), line.Target));
    std::cout << RunDialog(plugin, definition, line.Parameters);
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine line;
    try {
        line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::cerr << "vlum: " << e.what() << "\n" << kUsage;
        return 2;
    }
    try {
        if (line.Command == "list") listPlugins(line);
        else if (line.Command == "print") printReport(line);
        else if (line.Command == "dialog") runDialog(line);
        else DemoDatabase::Criar(line.Target, line.Scale);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
