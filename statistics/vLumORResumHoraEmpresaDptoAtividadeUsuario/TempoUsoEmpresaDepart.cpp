/*
 * Implements the time-use nodes and their helpers. A node is built with one zero per month, and
 * other code fills its months. CalcularTotalMedia then derives Total and Media from those months,
 * so it has to run again after any month changes. Mapear resolves every column once and never
 * fails; a missing column only raises an exception when Exigir is asked for it.
 */
#include "statistics/vLumORResumHoraEmpresaDptoAtividadeUsuario/TempoUsoEmpresaDepart.h"

#include <algorithm>
#include <cmath>

#include "platform/util/Nutil.h"

TnTempoUsoDetalhe::TnTempoUsoDetalhe(int32_t codigo, std::string nome, int meses)
    : Codigo(codigo), Nome(std::move(nome)), Tempos(static_cast<size_t>(std::max(meses, 0)), 0.0) {}

TnTempoUsoDetalhe::~TnTempoUsoDetalhe() = default;

void TnTempoUsoDetalhe::CalcularTotalMedia() {
    // Reset first so a second call does not add the months on top of the previous total.
    Total = 0;
    for (double tempo : Tempos) Total += tempo;
    // Example: months 3600, 0 and 1800 give Total 5400 and Media 1800, the empty month counting in
    // the divisor.
    Media = Nutil::Dividir(Total, static_cast<double>(Tempos.size()));
}

TnTempoUsoDepartamento::~TnTempoUsoDepartamento() = default;

TnTempoUsoEmpresa::TnTempoUsoEmpresa(int32_t codigo, std::string nome, int meses, bool margemLucro)
    : TnTempoUsoDetalhe(codigo, std::move(nome), meses), MargemLucro(margemLucro) {}

TnTempoUsoEmpresa::~TnTempoUsoEmpresa() = default;

TnDadosResumoHorasEmpresaDepart::TnDadosResumoHorasEmpresaDepart() = default;
TnDadosResumoHorasEmpresaDepart::~TnDadosResumoHorasEmpresaDepart() = default;

namespace ResumoHoras {

int CompararCodigos(int32_t esquerda, int32_t direita) { return (esquerda > direita) - (esquerda < direita); }

std::string FormatarTempo(double segundos) {
    if (std::isnan(segundos) || segundos < 1) return "0:00:00";
    return Nutil::ConverteSegundoEmHoraStr(static_cast<double>(Round(segundos)), false, "%h:%mm:%ss");
}

}  // namespace ResumoHoras

std::unique_ptr<TnMapDadosTempoUso> TnMapDadosTempoUso::Mapear(const TnClientDataSet& dados) {
    auto mapa = std::make_unique<TnMapDadosTempoUso>();
    mapa->CODIGOEMPRESA = dados.FindField("CODIGOEMPRESA");
    mapa->NOMEEMPRESA = dados.FindField("NOMEEMPRESA");
    mapa->CODIGODPTOESCRIT = dados.FindField("CODIGODPTOESCRIT");
    mapa->DESCRDPTOESCRIT = dados.FindField("DESCRDPTOESCRIT");
    mapa->CODIGOATIVIDADE = dados.FindField("CODIGOATIVIDADE");
    mapa->DESCRATIVIDADE = dados.FindField("DESCRATIVIDADE");
    mapa->CODIGOUSUARIO = dados.FindField("CODIGOUSUARIO");
    mapa->NOMEUSUARIOCOMPL = dados.FindField("NOMEUSUARIOCOMPL");
    mapa->MARGEMLUCRO = dados.FindField("MARGEMLUCRO");
    mapa->ANO = dados.FindField("ANO");
    mapa->MES = dados.FindField("MES");
    mapa->TEMPOUSOMES = dados.FindField("TEMPOUSOMES");
    return mapa;
}

TField& TnMapDadosTempoUso::Exigir(TField* campo, const char* nome) {
    if (!campo) throw Exception(std::string("Campo '") + nome + "' não encontrado.");
    return *campo;
}
