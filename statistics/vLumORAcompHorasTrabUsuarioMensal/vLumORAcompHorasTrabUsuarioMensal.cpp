// Monthly hours per client company and user over up to twelve competences, with each user's
// office time apportioned over the companies.

#include "ListagemHorasUsuario.h"
#include "ParametrosHorasUsuario.h"
#include "TempoUsoUsuarioMensal.h"
#include "frame/kpxBaseDllReg.h"
#include "statistics/shared/LimiteMeses.h"

namespace {

// Quebra 1 puts the company first and 2 the user first, matching TnQuebraHoras::Empresa as used in
// ImprimirInterno. Tipo 2 (analytic) names both levels of the pair and tipo 1 (summary) only the
// first. Any other pair gives an empty legend.
std::string LegendaPrimeiraColuna(int quebra, int tipo) {
    if (quebra == 1 && tipo == 2) return "Empresa / Usuário";
    if (quebra == 1 && tipo == 1) return "Empresa";
    if (quebra == 2 && tipo == 2) return "Usuário / Empresa";
    if (quebra == 2 && tipo == 1) return "Usuário";
    return "";
}

// Client time of all companies and users per month of the period.
TnTemposMeses TotalizarHorasEmpresas(const TnColunasMeses& colunas, TnClientDataSet& tempoNaoGlobal) {
    // Adds every row's TEMPOUSO into the column that IndiceMes gives for its ANO/MES, across all
    // users and companies. The loop leaves the cursor at Eof.
    TnTemposMeses horas = colunas.NovaLinha();
    const TField& ano = *tempoNaoGlobal.FieldByName("ANO");
    const TField& mes = *tempoNaoGlobal.FieldByName("MES");
    const TField& tempo = *tempoNaoGlobal.FieldByName("TEMPOUSO");
    for (tempoNaoGlobal.First(); !tempoNaoGlobal.Eof(); tempoNaoGlobal.Next())
        horas[static_cast<size_t>(colunas.IndiceMes(ano.AsInteger(), mes.AsInteger()))] += tempo.AsFloat();
    return horas;
}

}  // namespace

class TvLumORAcompHorasTrabUsuarioMensal : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;
    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(TObject*, TkqdParamItem*) override {}
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}

    void ImprimirInterno() override {
        const TnParametrosHorasUsuario parametros = CarregarParametros(*this);
        TnEmpresasRateio empresasRateio = CarregarEmpresasRateio(parametros.FormaRateioHoras);
        TnColunasMeses colunas(*this, parametros.CompetInicial, parametros.CompetFinal);
        // The month columns are built before this check, but the check returns before any time is
        // loaded. It prints only the limit message.
        if (ExcedeLimiteMeses(parametros.CompetInicial, parametros.CompetFinal)) {
            Report()->MsgMensagem(0, kMensagemLimiteMeses);
            return;
        }

        TnTempoUsoUsuarioMensal tempo(parametros);
        // With no row in the time table nothing else prints, not even the period parameters or the
        // headings.
        if (tempo.TempoUso().RecordCount() == 0) return;

        const bool porEmpresa = parametros.Quebra == static_cast<int>(TnQuebraHoras::Empresa);
        TnRateioHorasUsuario rateio(parametros.FormaRateioHoras, tempo.TempoGlobalUsuario(),
                                    tempo.TempoNaoGlobalUsuario(), empresasRateio);
        // The list of users who have only office time is built only when time is apportioned by
        // each company's hours and the grouping is by company. Every other case passes an empty
        // list.
        TnListagemHorasUsuario listagem(
            *this, colunas, tempo.TempoUso(), rateio, TotalizarHorasEmpresas(colunas, tempo.TempoNaoGlobalUsuario()),
            parametros.FormaRateioHoras == TnTipoRateioTempoUso::ttrHorasCadaEmpresa && porEmpresa
                ? ListarTempoSomenteGlobal(tempo.TempoGlobalUsuario(), parametros.Ordenar)
                : std::vector<TnTempoSomenteGlobal>{});

        // Both ends of the period print as month and year.
        RepParam("pDataIni", FormatDateTime("MM/YYYY", parametros.CompetInicial));
        RepParam("pDataFim", FormatDateTime("MM/YYYY", parametros.CompetFinal));
        colunas.ImprimirDescrInicial(LegendaPrimeiraColuna(parametros.Quebra, parametros.Tipo));

        const TnQuebraHoras quebra = static_cast<TnQuebraHoras>(parametros.Quebra);
        // A tipo other than 1 or 2 prints only the period and the first-column legend.
        if (parametros.Tipo == 2)
            listagem.ListarAnalitico(quebra);
        else if (parametros.Tipo == 1)
            listagem.ListarSintetico(quebra);
    }
};

VLUM_REGISTRAR_CLASSE(TvLumORAcompHorasTrabUsuarioMensal)
