#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/data/Nutildb.h"

// A test suite on the demo database: written once, before the suite's first test, as a scratch
// file of the test process, and removed after its last test; every test of the suite has it
// open as the current connection, and path_ names it for the runs of vlum.
class DemoDatabaseSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    static inline std::string path_;

private:
    Nutildb::TnConexao conexao_{path_};
};
