/*
 * Writes the demo database to a fresh scratch file before the suite's tests and deletes it after.
 */
#include "tests/support/DemoDatabaseSuite.h"

#include <filesystem>

#include "host/DemoDatabaseFile.h"
#include "tests/support/ScratchPath.h"

void DemoDatabaseSuite::SetUpTestSuite() {
    path_ = ScratchPath("demo.db");
    WriteDemoDatabase(path_);
}

void DemoDatabaseSuite::TearDownTestSuite() { std::filesystem::remove(path_); }
