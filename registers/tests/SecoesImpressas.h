#pragma once

// What a register report printed, read back from its record: each
// printed section with its print parameters by name, for checks worked out apart from the
// golden transcripts. The `vlum` program as a user runs it, too.

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "host/PluginDirectory.h"
#include "host/ReportRun.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ScratchPath.h"

struct SecaoImpressa {
    int secao = 0;
    std::map<std::string, std::string> parametros;
    std::map<std::string, std::string> legendas;  // what each layout object showed
    int pagina = 0;
};

inline std::vector<SecaoImpressa> SecoesImpressas(const std::string& plugin, const ParameterValues& valores) {
    const PluginLibrary biblioteca(PluginPath(DefaultPluginDirectory(), plugin));
    const PrintedReport impresso = PrintReport(biblioteca, ReportDefinition::Load(DefinitionPath(plugin)), valores);
    std::vector<SecaoImpressa> secoes;
    for (const TkpxEvent& evento : impresso.Report->Events()) {
        const auto* secao = std::get_if<TkpxSectionPrinted>(&evento);
        if (!secao) continue;
        SecaoImpressa lida{secao->Section, {}, {}, secao->Page};
        for (const auto& [nome, valor] : secao->Params) lida.parametros[nome] = valor;
        for (const auto& [nome, valor] : secao->Captions) lida.legendas[nome] = valor;
        secoes.push_back(std::move(lida));
    }
    return secoes;
}

// The print parameter of every printed section of that number, in order.
inline std::vector<std::string> ValoresImpressos(const std::vector<SecaoImpressa>& secoes, int secao,
                                                 const std::string& parametro) {
    std::vector<std::string> valores;
    for (const SecaoImpressa& impressa : secoes)
        if (impressa.secao == secao) {
            const auto achado = impressa.parametros.find(parametro);
            valores.push_back(achado == impressa.parametros.end() ? "" : achado->second);
        }
    return valores;
}

struct SaidaVlum {
    int status = -1;
    std::string saida;
    std::string erro;
};

// `vlum ARGUMENTOS` through the shell.
inline SaidaVlum ExecutarVlum(const std::string& argumentos) {
    const std::string arquivoErro = ScratchPath("registros.err");
    SaidaVlum resultado;
    FILE* processo = popen((ProgramDirectory() + "/vlum " + argumentos + " 2>" + arquivoErro).c_str(), "r");
    char bloco[4096];
    size_t lidos;
    while ((lidos = fread(bloco, 1, sizeof bloco, processo)) > 0) resultado.saida.append(bloco, lidos);
    const int status = pclose(processo);
    resultado.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    resultado.erro = ReadFile(arquivoErro);
    std::filesystem::remove(arquivoErro);
    return resultado;
}
