#pragma once

#include <string>
#include <vector>

// Where the host finds plug-ins and report definitions: beside the program in the build tree,
// or under the installation prefix (lib/vlum/plugins, share/vlum/definitions).
std::string ProgramDirectory();
std::string DefaultPluginDirectory();
std::string DefinitionDirectory();

// Every plug-in file (NAME.so) of a directory, sorted by name.
std::vector<std::string> ListPlugins(const std::string& directory);
std::string PluginPath(const std::string& directory, const std::string& plugin);
// The plug-in's file; Exception when the directory has no plug-in of that name, listing the
// plug-ins whose names are close to it.
std::string ExistingPluginPath(const std::string& directory, const std::string& plugin);
std::string DefinitionPath(const std::string& definition);
