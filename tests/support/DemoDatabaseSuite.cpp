#include "tests/support/DemoDatabaseSuite.h"

#include <filesystem>

#include "db/DemoDatabase.h"
#include "tests/support/ScratchPath.h"

void DemoDatabaseSuite::SetUpTestSuite() {
    path_ = ScratchPath("demo.db");
    DemoDatabase::Criar(path_);
}

void DemoDatabaseSuite::TearDownTestSuite() { std::filesystem::remove(path_); }
