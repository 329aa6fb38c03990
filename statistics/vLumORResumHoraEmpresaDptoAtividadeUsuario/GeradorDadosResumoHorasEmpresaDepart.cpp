/*
 * Builds a month-by-month summary of time use per company, department and detail, where the detail
 * is an activity or a user depending on ModoAtividade. Gerar saves the company selection and
 * clears it, so the load and totals cover every company. It then shares the time recorded under
 * company code 0 among the apportionment companies, restores the selection, drops the companies
 * outside it and totals the remaining ones again. TotalizarEscritorio separately merges a list of
 * companies into one "Total Escritório" block. FMeses sizes every Tempos vector.
 */
#include "statistics/vLumORResumHoraEmpresaDptoAtividadeUsuario/GeradorDadosResumoHorasEmpresaDepart.h"

#include <algorithm>

#include "platform/data/nDMSQLDataSet.h"
#include "platform/util/Nutil.h"
#include "platform/util/Nutilinclusao.h"
#include "platform/util/Wvbfuncoes_u.h"

namespace {

constexpr const char* kNomeEscritorio = "Total Escritório";

// Dates go into the SQL as literals built by Nutil::ValorParaSQL.
std::string LiteralData(TDateTime data) { return Nutil::ValorParaSQL(Variant::FromDate(data), TFieldType::ftDate); }

// Finds the node of a code in a list; nullptr when there is none.
template <class T>
T* Localizar(const TnListaDona<T>& lista, int32_t codigo) {
    // Linear search that returns the first node with the code.
    for (const auto& item : lista)
        if (item->Codigo == codigo) return item.get();
    return nullptr;
}

// Appends a new department and moves it to the first place when its code is 0.
TnTempoUsoDepartamento& AcrescentarDepartamento(TnListaDona<TnTempoUsoDepartamento>& lista, int32_t codigo,
                                                const std::string& nome, int meses) {
    lista.push_back(std::make_unique<TnTempoUsoDepartamento>(codigo, nome, meses));
    // std::rotate with middle end()-1 moves the new last node to the front, so [A, B, 0] becomes
    // [0, A, B]. The returned reference follows the node.
    if (codigo == 0) std::rotate(lista.begin(), lista.end() - 1, lista.end());
    return *(codigo == 0 ? lista.front() : lista.back());
}

// Each month of the sum := the sum of that month over the parts; Total := the sum of their
// totals; then total and average recomputed from the months.
template <class T>
void SomarPartes(TnTempoUsoDetalhe& soma, const TnListaDona<T>& partes) {
    // Tempos is zeroed first, so summing the same node again does not double its months. The loops
    // stop at the shorter of the two month vectors.
    std::fill(soma.Tempos.begin(), soma.Tempos.end(), 0.0);
    soma.Total = 0;
    for (const auto& parte : partes) {
        for (size_t m = 0; m < soma.Tempos.size() && m < parte->Tempos.size(); ++m) soma.Tempos[m] += parte->Tempos[m];
        soma.Total += parte->Total;
    }
    soma.CalcularTotalMedia();
}

// Only the months are added. The destination's Total and average are left for a later
// CalcularTotalMedia.
void SomarTempos(TnTempoUsoDetalhe& destino, const TnTempoUsoDetalhe& origem) {
    for (size_t m = 0; m < destino.Tempos.size() && m < origem.Tempos.size(); ++m) destino.Tempos[m] += origem.Tempos[m];
}

}  // namespace

TnGeradorDadosResumoHorasEmpresaDepart::TnGeradorDadosResumoHorasEmpresaDepart() = default;
TnGeradorDadosResumoHorasEmpresaDepart::~TnGeradorDadosResumoHorasEmpresaDepart() = default;

int TnGeradorDadosResumoHorasEmpresaDepart::NumeroMeses() const {
    return Wvbfuncoes_u::GerarQtdePeriodo(DataInicial, DataFinal, 3);
}

std::unique_ptr<TnDadosResumoHorasEmpresaDepart> TnGeradorDadosResumoHorasEmpresaDepart::Gerar() {
    // The order matters. FMeses must exist before any node is built, and the selection is cleared
    // so MontarSQL takes the all-companies branch. Apportionment needs the totals from
    // CarregarDados. Filtering comes after apportionment, so shares are computed over every
    // company. The final totalization then covers only the kept companies.
    FMeses = NumeroMeses();
    FCodigoEmpresaInclAux = CodigoEmpresaIncl;
    CodigoEmpresaIncl.clear();
    CarregarDados();
    RatearHorasEscritorio();
    FiltrarEmpresas();
    TotalizarEmpresas(*FDadosResumoHorasEmpresaDepart);
    // FEmpresasRateio holds raw pointers into the result, which is moved out by the return.
    FEmpresasRateio.clear();
    return std::move(FDadosResumoHorasEmpresaDepart);
}

// ---- loading ----

void TnGeradorDadosResumoHorasEmpresaDepart::CarregarDados() {
    FDadosResumoHorasEmpresaDepart = std::make_unique<TnDadosResumoHorasEmpresaDepart>();
    AbrirDadosTempoUso();
    // The query result is closed whether building succeeds or throws, and the exception is
    // rethrown.
    try {
        MontarEstrutura();
        Totalizar(*FDadosResumoHorasEmpresaDepart);
    } catch (...) {
        FecharDadosTempoUso();
        throw;
    }
    FecharDadosTempoUso();
}

std::string TnGeradorDadosResumoHorasEmpresaDepart::MontarSQL() const {
    // The period is widened to whole months, from the first day of the start month to the last day
    // of the end month.
    const std::string d1 = LiteralData(StartOfTheMonth(DataInicial));
    const std::string d2 = LiteralData(EndOfTheMonth(DataFinal));
    const std::string ano = IntToStr(YearOf(DataInicial));
    const std::string mes = IntToStr(MonthOf(DataInicial));
    const bool atividade = ModoAtividade();

    std::string sql =
        "SELECT E.CODIGOEMPRESA   , E.NOMEEMPRESA   , COALESCE(D.CODIGODPTOESCRIT,0) CODIGODPTOESCRIT   ,     "
        "cast(COALESCE(D.DESCRDPTOESCRIT,'Sem Departamento Definido') as VARCHAR(50)) DESCRDPTOESCRIT ";
    if (atividade)
        sql += "  ,  COALESCE(A.CODIGOATIVIDADE,0) CODIGOATIVIDADE, cast(coalesce(A.DESCRATIVIDADE, 'Sem Atividade "
               "Definida')as VARCHAR(50)) DESCRATIVIDADE ";
    else
        sql += "  ,  COALESCE(U.CODIGOUSUARIO,0) CODIGOUSUARIO,  cast(coalesce(U.NOMEUSUARIOCOMPL, 'Sem Usuário "
               "Definido')as VARCHAR(50)) NOMEUSUARIOCOMPL ";
    // MARGEMLUCRO is 1 when the company has a CFGEMPRESAORG row and 0 otherwise. It becomes the
    // company node's margin flag.
    sql += "  , COALESCE((SELECT 1 FROM CFGEMPRESAORG C WHERE C.CODIGOEMPRESA=E.CODIGOEMPRESA), 0) MARGEMLUCRO ";
    // A company with no time row gets the start month as its year and month, so IndiceMes puts its
    // 0 at index 0.
    sql += "  , COALESCE(EXTRACT(YEAR FROM T.DATAUSO)," + ano + ") ANO ";
    sql += "  , COALESCE(EXTRACT(MONTH FROM T.DATAUSO)," + mes + ") MES ";
    sql += "  , SUM(COALESCE(T.TEMPOUSO,0)) TEMPOUSOMES ";
    // With a company selection, the query is driven by TEMPOUSO, so only companies with time in
    // the period appear.
    if (!Trim(CodigoEmpresaIncl).empty()) {
        sql += "  FROM TEMPOUSO T   LEFT JOIN EMPRESA E ON E.CODIGOEMPRESA = T.CODIGOEMPRESA   LEFT JOIN USUARIO U ON "
               "U.CODIGOUSUARIO=T.CODIGOUSUARIO   LEFT JOIN ATIVIDADE A ON A.CODIGOATIVIDADE=T.CODIGOATIVIDADE   LEFT "
               "JOIN DEPARTAMENTOESCRIT D ON D.CODIGODPTOESCRIT=A.CODIGODPTOESCRIT   WHERE T.DATAUSO BETWEEN " +
               d1 + " AND " + d2;
        sql += Nutilinclusao::FilterInterval({"T.CODIGOEMPRESA"}, CodigoEmpresaIncl, {1}, true, 0);
    } else {
        sql += "  FROM EMPRESA E ";
        // Without a selection, the query starts from EMPRESA. The margin rule keeps only companies
        // with a CFGEMPRESAORG row, and every rule except ttrHorasCadaEmpresa left-joins TEMPOUSO,
        // so companies without time still get a row.
        if (TipoRateioHoras == TnTipoRateioTempoUso::ttrTotalEmpresasMargemLucro)
            sql += "  JOIN CFGEMPRESAORG C ON C.CODIGOEMPRESA = E.CODIGOEMPRESA ";
        if (TipoRateioHoras != TnTipoRateioTempoUso::ttrHorasCadaEmpresa) sql += " LEFT ";
        sql += "  JOIN TEMPOUSO T ON T.CODIGOEMPRESA = E.CODIGOEMPRESA AND T.DATAUSO BETWEEN " + d1 + " AND " + d2 +
               " " + "  LEFT JOIN USUARIO U ON U.CODIGOUSUARIO=T.CODIGOUSUARIO " +
               "  LEFT JOIN ATIVIDADE A ON A.CODIGOATIVIDADE=T.CODIGOATIVIDADE " +
               "  LEFT JOIN DEPARTAMENTOESCRIT D ON D.CODIGODPTOESCRIT=A.CODIGODPTOESCRIT ";
    }
    sql += std::string("  GROUP BY E.CODIGOEMPRESA ") + "  , E.NOMEEMPRESA " + "  , D.CODIGODPTOESCRIT " +
           "  , D.DESCRDPTOESCRIT " +
           (atividade ? ", A.CODIGOATIVIDADE, A.DESCRATIVIDADE " : ", U.CODIGOUSUARIO, U.NOMEUSUARIOCOMPL") +
           "  ,MARGEMLUCRO " + "  , ANO " + "  , MES";
    // MontarEstrutura relies on this order, which keeps all rows of a company, then of a
    // department, then of a detail, adjacent.
    sql += std::string("  ORDER BY ") +
           (OrdenarEmpresa == TnOrdenarTempoUso::tusCodigoEmpresa ? "E.CODIGOEMPRESA, E.NOMEEMPRESA"
                                                                   : "E.NOMEEMPRESA, E.CODIGOEMPRESA") +
           ",  D.CODIGODPTOESCRIT " + (atividade ? ",  A.CODIGOATIVIDADE " : ",  U.CODIGOUSUARIO");
    return sql;
}

void TnGeradorDadosResumoHorasEmpresaDepart::AbrirDadosTempoUso() {
    FCdsDadosTempoUso = Nutildb::ExecutarSQL(MontarSQL(), {}, true, false, -1, "", nullptr, true);
    FMapDadosTempoUso = TnMapDadosTempoUso::Mapear(*FCdsDadosTempoUso);
}

void TnGeradorDadosResumoHorasEmpresaDepart::FecharDadosTempoUso() {
    // The map is dropped before the data set whose fields it refers to is destroyed.
    FMapDadosTempoUso.reset();
    if (FCdsDadosTempoUso) Nutildb::DestruirSQL(FCdsDadosTempoUso);
}

// Chooses the activity code or the user code column by ModoAtividade. CampoNomeDetalhe and
// ListaDoModo follow the same switch, so codes, names and lists always belong to one mode.
TField& TnGeradorDadosResumoHorasEmpresaDepart::CampoCodigoDetalhe() const {
    return ModoAtividade() ? TnMapDadosTempoUso::Exigir(FMapDadosTempoUso->CODIGOATIVIDADE, "CODIGOATIVIDADE")
                           : TnMapDadosTempoUso::Exigir(FMapDadosTempoUso->CODIGOUSUARIO, "CODIGOUSUARIO");
}

TField& TnGeradorDadosResumoHorasEmpresaDepart::CampoNomeDetalhe() const {
    return ModoAtividade() ? TnMapDadosTempoUso::Exigir(FMapDadosTempoUso->DESCRATIVIDADE, "DESCRATIVIDADE")
                           : TnMapDadosTempoUso::Exigir(FMapDadosTempoUso->NOMEUSUARIOCOMPL, "NOMEUSUARIOCOMPL");
}

TnListaDona<TnTempoUsoDetalhe>& TnGeradorDadosResumoHorasEmpresaDepart::ListaDoModo(
    TnTempoUsoDepartamento& departamento) const {
    return ModoAtividade() ? departamento.TempoUsoAtividadeList : departamento.TempoUsoUsuarioList;
}

// The position of the row's month in the period, counted from the first day of the start
// month; a month outside the period is refused instead of being written past the months.
int TnGeradorDadosResumoHorasEmpresaDepart::IndiceMes() const {
    const TnMapDadosTempoUso& mapa = *FMapDadosTempoUso;
    const int ano = TnMapDadosTempoUso::Exigir(mapa.ANO, "ANO").AsInteger();
    const int mes = TnMapDadosTempoUso::Exigir(mapa.MES, "MES").AsInteger();
    TDateTime x = StartOfTheMonth(DataInicial);
    // Example: a start month of 11 and a row for month 1 of the following year give index 2.
    for (int indice = 0; indice < FMeses; ++indice, x = IncMonth(x, 1))
        if (YearOf(x) == ano && MonthOf(x) == mes) return indice;
    throw Exception("Mês " + FormatFloat("00", mes) + "/" + IntToStr(ano) + " fora do período do relatório.");
}

void TnGeradorDadosResumoHorasEmpresaDepart::MontarEstrutura() {
    TnDadosResumoHorasEmpresaDepart& resultado = *FDadosResumoHorasEmpresaDepart;
    const TnMapDadosTempoUso& mapa = *FMapDadosTempoUso;
    TField& codigoEmpresa = TnMapDadosTempoUso::Exigir(mapa.CODIGOEMPRESA, "CODIGOEMPRESA");
    TField& nomeEmpresa = TnMapDadosTempoUso::Exigir(mapa.NOMEEMPRESA, "NOMEEMPRESA");
    TField& margem = TnMapDadosTempoUso::Exigir(mapa.MARGEMLUCRO, "MARGEMLUCRO");
    TField& codigoDpto = TnMapDadosTempoUso::Exigir(mapa.CODIGODPTOESCRIT, "CODIGODPTOESCRIT");
    TField& descrDpto = TnMapDadosTempoUso::Exigir(mapa.DESCRDPTOESCRIT, "DESCRDPTOESCRIT");
    TField& tempo = TnMapDadosTempoUso::Exigir(mapa.TEMPOUSOMES, "TEMPOUSOMES");
    TField& codigoDetalhe = CampoCodigoDetalhe();
    TField& nomeDetalhe = CampoNomeDetalhe();

    // The -1 values force new nodes at the first row. A new company resets the department key and
    // a new department resets the detail key, so the same code under another parent still opens
    // its own node.
    int32_t empresaAnterior = -1, dptoAnterior = -1, detalheAnterior = -1;
    TnTempoUsoEmpresa* empresa = nullptr;
    TnTempoUsoDepartamento* departamento = nullptr;
    TnTempoUsoDetalhe* detalhe = nullptr;
    FCdsDadosTempoUso->First();
    while (!FCdsDadosTempoUso->Eof()) {
        if (codigoEmpresa.AsInteger() != empresaAnterior) {
            empresaAnterior = codigoEmpresa.AsInteger();
            resultado.TempoUsoEmpresaList.push_back(std::make_unique<TnTempoUsoEmpresa>(
                empresaAnterior, nomeEmpresa.AsString(), FMeses, margem.AsInteger() == 1));
            empresa = resultado.TempoUsoEmpresaList.back().get();
            dptoAnterior = -1;
        }
        if (codigoDpto.AsInteger() != dptoAnterior) {
            dptoAnterior = codigoDpto.AsInteger();
            empresa->TempoUsoDepartamentoList.push_back(
                std::make_unique<TnTempoUsoDepartamento>(dptoAnterior, descrDpto.AsString(), FMeses));
            departamento = empresa->TempoUsoDepartamentoList.back().get();
            detalheAnterior = -1;
        }
        if (codigoDetalhe.AsInteger() != detalheAnterior) {
            detalheAnterior = codigoDetalhe.AsInteger();
            TnListaDona<TnTempoUsoDetalhe>& lista = ListaDoModo(*departamento);
            lista.push_back(std::make_unique<TnTempoUsoDetalhe>(detalheAnterior, nomeDetalhe.AsString(), FMeses));
            detalhe = lista.back().get();
        }
        // The month index comes from the row's ANO and MES. A row outside the period throws out of
        // this loop, and CarregarDados then closes the query.
        detalhe->Tempos[static_cast<size_t>(IndiceMes())] = tempo.AsInteger();
        FCdsDadosTempoUso->Next();
    }
}

// ---- totals ----

void TnGeradorDadosResumoHorasEmpresaDepart::Totalizar(TnDadosResumoHorasEmpresaDepart& resultado) const {
    // Totals are built bottom-up: detail totals first, then departments from their details,
    // companies from their departments, and the grand totalization from the companies. Each level
    // reads the sums just computed below it.
    for (const auto& empresa : resultado.TempoUsoEmpresaList) {
        for (const auto& departamento : empresa->TempoUsoDepartamentoList) {
            TnListaDona<TnTempoUsoDetalhe>& lista = ListaDoModo(*departamento);
            for (const auto& detalhe : lista) detalhe->CalcularTotalMedia();
            SomarPartes(*departamento, lista);
        }
        SomarPartes(*empresa, empresa->TempoUsoDepartamentoList);
    }
    TotalizarEmpresas(resultado);
}

void TnGeradorDadosResumoHorasEmpresaDepart::TotalizarEmpresas(TnDadosResumoHorasEmpresaDepart& resultado) const {
    // A new totalization replaces any earlier one, so this can run again after FiltrarEmpresas to
    // cover only the kept companies.
    auto totalizacao = std::make_unique<TnTempoUsoDetalhe>(0, "", FMeses);
    for (const auto& empresa : resultado.TempoUsoEmpresaList) SomarTempos(*totalizacao, *empresa);
    totalizacao->CalcularTotalMedia();
    resultado.TotalizacaoEmpresas = std::move(totalizacao);
}

// ---- apportionment of the office's own time ----

void TnGeradorDadosResumoHorasEmpresaDepart::RatearHorasEscritorio() {
    // With the selection set to "0", the query takes the TEMPOUSO-driven branch for company code
    // 0. Each of its rows (one department, detail and month) is shared out among the apportionment
    // companies, and any department or detail a company lacks is created in it.
    CodigoEmpresaIncl = "0";
    AbrirDadosTempoUso();
    try {
        FNumeroEmpresasRatear = ContarEmpresasRatear();
        ListarEmpresasRateio();
        TField& tempo = TnMapDadosTempoUso::Exigir(FMapDadosTempoUso->TEMPOUSOMES, "TEMPOUSOMES");
        FCdsDadosTempoUso->First();
        while (!FCdsDadosTempoUso->Eof()) {
            // Shares use the company Tempos and TotalizacaoEmpresas as CarregarDados left them.
            // Adding to details here does not change those figures until Totalizar runs at the
            // end, so every office row is split with the same proportions.
            const double segundos = tempo.AsFloat();
            const int mes = IndiceMes();
            for (TnTempoUsoEmpresa* empresa : FEmpresasRateio) {
                TnTempoUsoDetalhe& detalhe = LocalizarDetalheRateio(*empresa);
                detalhe.Tempos[static_cast<size_t>(mes)] += CalcularParcelaRateio(*empresa, mes, segundos);
            }
            FCdsDadosTempoUso->Next();
        }
    } catch (...) {
        FecharDadosTempoUso();
        throw;
    }
    FecharDadosTempoUso();
    Totalizar(*FDadosResumoHorasEmpresaDepart);
}

int TnGeradorDadosResumoHorasEmpresaDepart::ContarEmpresasRatear() const {
    // The count comes from the query EmpresasRateioIgual builds for the rule, with 0 when no value
    // comes back. Only rules other than ttrHorasCadaEmpresa use it.
    return Nutil::VarToIntDef(nDMSQLDataSet::PegarValorCampo(EmpresasRateioIgual(TipoRateioHoras), "count(*)", ""), 0);
}

void TnGeradorDadosResumoHorasEmpresaDepart::ListarEmpresasRateio() {
    FEmpresasRateio.clear();
    // Under the margin rule, only companies flagged MargemLucro receive a share; under the other
    // rules, every loaded company does.
    for (const auto& empresa : FDadosResumoHorasEmpresaDepart->TempoUsoEmpresaList)
        if (TipoRateioHoras != TnTipoRateioTempoUso::ttrTotalEmpresasMargemLucro || empresa->MargemLucro)
            FEmpresasRateio.push_back(empresa.get());
}

TnTempoUsoDepartamento& TnGeradorDadosResumoHorasEmpresaDepart::LocalizarDepartamentoRateio(
    TnTempoUsoEmpresa& empresa) {
    const int32_t codigo =
        TnMapDadosTempoUso::Exigir(FMapDadosTempoUso->CODIGODPTOESCRIT, "CODIGODPTOESCRIT").AsInteger();
    // A department the company lacks is added, and code 0 goes to the front.
    if (TnTempoUsoDepartamento* achado = Localizar(empresa.TempoUsoDepartamentoList, codigo)) return *achado;
    const std::string nome =
        TnMapDadosTempoUso::Exigir(FMapDadosTempoUso->DESCRDPTOESCRIT, "DESCRDPTOESCRIT").AsString();
    return AcrescentarDepartamento(empresa.TempoUsoDepartamentoList, codigo, nome, FMeses);
}

TnTempoUsoDetalhe& TnGeradorDadosResumoHorasEmpresaDepart::LocalizarDetalheRateio(TnTempoUsoEmpresa& empresa) {
    TnListaDona<TnTempoUsoDetalhe>& lista = ListaDoModo(LocalizarDepartamentoRateio(empresa));
    const int32_t codigo = CampoCodigoDetalhe().AsInteger();
    if (TnTempoUsoDetalhe* achado = Localizar(lista, codigo)) return *achado;
    lista.push_back(std::make_unique<TnTempoUsoDetalhe>(codigo, CampoNomeDetalhe().AsString(), FMeses));
    return *lista.back();
}

// Under rule 1 the company's share follows its own time in the month; a month in which no
// listed company has time gives every company 0 (the office's time of that month stays
// unapportioned) instead of a division by zero. Under rules 2 and 3 the divisor counts the
// companies of the table (with a CFGEMPRESAORG row under 3), whatever the selection.
double TnGeradorDadosResumoHorasEmpresaDepart::CalcularParcelaRateio(const TnTempoUsoEmpresa& empresa, int mes,
                                                                     double segundos) const {
    if (TipoRateioHoras == TnTipoRateioTempoUso::ttrHorasCadaEmpresa) {
        const size_t m = static_cast<size_t>(mes);
        // Example: a month with 3600 seconds of office time gives a company holding 200 of the 800
        // total a share of 3600 × 200 / 800 = 900. Under rules 2 and 3 with 4 companies, each gets
        // 3600 / 4 = 900.
        return Nutil::Dividir(segundos * empresa.Tempos.at(m),
                              FDadosResumoHorasEmpresaDepart->TotalizacaoEmpresas->Tempos.at(m));
    }
    return Nutil::Dividir(segundos, FNumeroEmpresasRatear);
}

void TnGeradorDadosResumoHorasEmpresaDepart::FiltrarEmpresas() {
    const std::string selecao = Trim(FCodigoEmpresaInclAux);
    // The saved selection is put back before it is checked, and an empty selection keeps every
    // company.
    CodigoEmpresaIncl = FCodigoEmpresaInclAux;
    if (selecao.empty()) return;
    TnListaDona<TnTempoUsoEmpresa>& empresas = FDadosResumoHorasEmpresaDepart->TempoUsoEmpresaList;
    TnListaDona<TnTempoUsoEmpresa> listadas;
    // Kept companies are moved, in their original order, into a new list, along with the shares of
    // office time they received.
    for (auto& empresa : empresas)
        if (Nutilinclusao::CheckInInclusion(Variant(empresa->Codigo), selecao, {1}, 0))
            listadas.push_back(std::move(empresa));
    empresas = std::move(listadas);  // the companies left out are released here
}

// ---- the office block ----

std::unique_ptr<TnDadosResumoHorasEmpresaDepart> TnGeradorDadosResumoHorasEmpresaDepart::TotalizarEscritorio(
    const TnListaDona<TnTempoUsoEmpresa>& empresas) {
    // Merges the given companies into one block named Total Escritório. Departments are matched by
    // code, and details by code within the mode's list, with their months added. An empty list
    // gives an empty result.
    auto escritorio = std::make_unique<TnDadosResumoHorasEmpresaDepart>();
    if (empresas.empty()) return escritorio;
    // FMeses is computed here when this runs outside Gerar, so the new nodes get the period's
    // month count.
    if (FMeses == 0) FMeses = NumeroMeses();
    escritorio->TempoUsoEmpresaList.push_back(
        std::make_unique<TnTempoUsoEmpresa>(kCodigoEscritorio, kNomeEscritorio, FMeses));
    TnTempoUsoEmpresa& total = *escritorio->TempoUsoEmpresaList.front();
    for (const auto& empresa : empresas) {
        for (const auto& departamento : empresa->TempoUsoDepartamentoList) {
            TnTempoUsoDepartamento* destino = Localizar(total.TempoUsoDepartamentoList, departamento->Codigo);
            if (!destino)
                destino = &AcrescentarDepartamento(total.TempoUsoDepartamentoList, departamento->Codigo,
                                                   departamento->Nome, FMeses);
            TnListaDona<TnTempoUsoDetalhe>& lista = ListaDoModo(*destino);
            for (const auto& detalhe : ListaDoModo(*departamento)) {
                TnTempoUsoDetalhe* soma = Localizar(lista, detalhe->Codigo);
                if (!soma) {
                    lista.push_back(std::make_unique<TnTempoUsoDetalhe>(detalhe->Codigo, detalhe->Nome, FMeses));
                    soma = lista.back().get();
                }
                SomarTempos(*soma, *detalhe);
            }
            // Both detail lists, and after each company the department list, are re-sorted with
            // the comparers, so merged nodes end in comparer order.
            ResumoHoras::OrdenarLista(destino->TempoUsoAtividadeList, TnComparerDetalhe{});
            ResumoHoras::OrdenarLista(destino->TempoUsoUsuarioList, TnComparerDetalhe{});
        }
        ResumoHoras::OrdenarLista(total.TempoUsoDepartamentoList, TnComparerDpto{});
    }
    // Totalizar fills the detail, department and company totals and the totalization of the merged
    // block.
    Totalizar(*escritorio);
    return escritorio;
}
