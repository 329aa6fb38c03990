// The plug-in frame through real dlopen of built plug-ins.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "host/PluginDirectory.h"
#include "host/PluginLibrary.h"

namespace {

// The real plug-in comes from the default plug-in directory; test plug-ins come from the
// testplugins directory beside the test program.
std::string realPlugin() { return PluginPath(DefaultPluginDirectory(), "vLumORDepartamentoCustoEscritFixo"); }
std::string testPlugin(const std::string& name) { return PluginPath(ProgramDirectory() + "/testplugins", name); }

// Gives the what() text of a std::exception thrown by the action, or a fixed text when nothing is
// thrown; other exception types still propagate.
std::string messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(nenhuma exceção)";
}

}  // namespace

TEST(Frame, RefusesValuesThatNameNoReport) {
    PluginLibrary plugin(realPlugin());
    TnClientDataSet notAReport;
    TnHandleRegistrado other(&notAReport);
    char digits[9];
    // The refusal message prints the value as eight uppercase hex digits, so -1 cast to uint32_t
    // shows as FFFFFFFF; the buffer holds those eight plus the terminator.
    std::snprintf(digits, sizeof digits, "%08X", static_cast<uint32_t>(other.Valor()));

    const std::vector<std::pair<int32_t, std::string>> cases = {
        {0, "00000000"}, {-1, "FFFFFFFF"}, {other.Valor(), digits}, {0x7FFFFFF0, "7FFFFFF0"}};
    for (const auto& [value, hex] : cases)
        EXPECT_EQ(messageOf([&] { plugin.Imprimir(value); }), "Erro: Endereço: " + hex + " nao é de relatório.");
}

TEST(Frame, ReleasedReportValueIsRefused) {
    PluginLibrary plugin(realPlugin());
    int32_t stale;
    {
        TkpxReport report;
        // The handle outlives the report, which is released at the end of this block, so the value
        // no longer names a live report.
        stale = report.Handle();
    }
    EXPECT_NE(messageOf([&] { plugin.Imprimir(stale); }).find("nao é de relatório."), std::string::npos);
}

TEST(Frame, ClassDllGivesTheSameClassEveryTime) {
    PluginLibrary plugin(realPlugin());
    const TkpxBaseDllClass* first = plugin.ClassDll();
    ASSERT_NE(first, nullptr);
    // A second call must return the very same pointer.
    EXPECT_EQ(first, plugin.ClassDll());
    EXPECT_STREQ(first->ClassName(), "TvLumORDepartamentoCustoEscritFixo");
}

TEST(Frame, NoRegisteredClassAfterTheTypeTest) {
    PluginLibrary plugin(testPlugin("vlumteste_semclasse"));
    EXPECT_EQ(plugin.ClassDll(), nullptr);
    TkpxReport report;
    EXPECT_EQ(messageOf([&] { plugin.Imprimir(report.Handle()); }), "FClassDll está nil.");
    // Zero is still refused as not a report, with the same message the real plug-in gives.
    EXPECT_EQ(messageOf([&] { plugin.Imprimir(0); }), "Erro: Endereço: 00000000 nao é de relatório.");
}

TEST(Frame, FailingBodyIsReleasedOnceAndItsExceptionPassesThrough) {
    PluginLibrary plugin(testPlugin("vlumteste_corpofalha"));
    TkpxReport report;
    try {
        plugin.Imprimir(report.Handle());
        FAIL() << "the body's exception was lost";
    } catch (const EkqdError& e) {
        EXPECT_STREQ(e.what(), "falha do corpo do relatório");
    }
    // The test body counts its releases in the destruicoes parameter, so "1" means exactly one
    // release despite the exception.
    EXPECT_EQ(report.GetParams()->GetValues("destruicoes"), "1");
}

TEST(Frame, ExportsOnlyClassDllAndImprimir) {
    PluginLibrary plugin(realPlugin());
    // RTLD_NOLOAD succeeds only because the PluginLibrary above already loaded the file; the
    // dlclose below drops just this extra reference.
    void* handle = dlopen(realPlugin().c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    EXPECT_NE(dlsym(handle, "ClassDll"), nullptr);
    EXPECT_NE(dlsym(handle, "Imprimir"), nullptr);
    EXPECT_EQ(dlsym(handle, "kpxClasseRegistrada"), nullptr);
    dlclose(handle);
}

TEST(Frame, PluginsKeepTheirOwnClasses) {
    PluginLibrary first(realPlugin());
    PluginLibrary second(PluginPath(DefaultPluginDirectory(), "vLumORCustoEscritFixoDepartamento"));
    // With both loaded at once, each must still report its own class.
    EXPECT_STREQ(second.ClassDll()->ClassName(), "TvLumORCustoEscritFixo");
    EXPECT_STREQ(first.ClassDll()->ClassName(), "TvLumORDepartamentoCustoEscritFixo");
}
