/*
 * Reads everything the cost report needs for one month from the database into plain structs. The
 * month's first and last day bound each period query. The generic ler runs a query and maps each
 * row through a reader lambda, in the query's order. Amounts are rounded to centavos and summed as
 * integers inside the SQL. Queries run one after another, each read from first row to end.
 */
#include "platform/datamodules/CustoFixoVariavelDados.h"

#include <cmath>

#include "platform/data/Nutildb.h"

namespace {

// Amounts are summed as whole centavos so that every total is exact to the cent.
constexpr const char* kContas =
    "select CODIGOCUSTOESCRIT, DESCRCUSTOESCRIT, CLASSIFCUSTOESCRIT, TIPOCUSTOESCRIT from CUSTOESCRIT";

// Only fixed costs dated exactly on the first day of the month count. A null department becomes 0
// with a fixed description, and rows come ordered by department, then account.
constexpr const char* kCustosFixos =
    "select F.CODIGOCUSTOESCRIT, coalesce(F.CODIGODPTOESCRIT, 0) as CODIGODPTOESCRIT,"
    " coalesce(D.DESCRDPTOESCRIT, 'Sem Departamento') as DESCRDPTOESCRIT,"
    " sum(cast(round(F.VALORCUSTO * 100) as integer)) as CENTAVOS"
    " from CUSTOESCRITFIXO F left join DEPARTAMENTOESCRIT D on D.CODIGODPTOESCRIT = F.CODIGODPTOESCRIT"
    " where F.DATACUSTO = :pInicio"
    " group by F.CODIGOCUSTOESCRIT, coalesce(F.CODIGODPTOESCRIT, 0), D.DESCRDPTOESCRIT"
    " order by 2, 1";

// The inner join to EMPRESA keeps only costs whose company exists there. Rows are grouped per
// company, department and account.
constexpr const char* kCustosVariaveis =
    "select A.CODIGOEMPRESA, E.NOMEEMPRESA, A.CODIGOCUSTOESCRIT, coalesce(A.CODIGODPTOESCRIT, 0) as CODIGODPTOESCRIT,"
    " coalesce(D.DESCRDPTOESCRIT, 'Sem Departamento') as DESCRDPTOESCRIT,"
    " sum(cast(round(A.TOTALCUSTO * 100) as integer)) as CENTAVOS"
    " from CUSTOESCRITAPONT A join EMPRESA E on E.CODIGOEMPRESA = A.CODIGOEMPRESA"
    " left join DEPARTAMENTOESCRIT D on D.CODIGODPTOESCRIT = A.CODIGODPTOESCRIT"
    " where A.DATACUSTO between :pInicio and :pFim"
    " group by A.CODIGOEMPRESA, E.NOMEEMPRESA, A.CODIGOCUSTOESCRIT, coalesce(A.CODIGODPTOESCRIT, 0), D.DESCRDPTOESCRIT"
    " order by 1, 4, 3";

// Each origin counts only when its flag parameter is 1. Left joins keep entries whose company or
// department has no row, with an empty name or the fixed description.
constexpr const char* kLancamentos =
    "select L.CODIGOEMPRESA, coalesce(E.NOMEEMPRESA, '') as NOMEEMPRESA, coalesce(L.CODIGODPTOESCRIT, 0) as CODIGODPTOESCRIT,"
    " coalesce(D.DESCRDPTOESCRIT, 'Sem Departamento') as DESCRDPTOESCRIT, sum(L.QTDELANCAMENTO) as QUANTIDADE"
    " from LANCAMENTOMODULO L left join EMPRESA E on E.CODIGOEMPRESA = L.CODIGOEMPRESA"
    " left join DEPARTAMENTOESCRIT D on D.CODIGODPTOESCRIT = L.CODIGODPTOESCRIT"
    " where L.DATALANCAMENTO between :pInicio and :pFim"
    " and ((L.ORIGEMLANCAMENTO = 1 and :pAutomatico = 1) or (L.ORIGEMLANCAMENTO = 2 and :pDigitado = 1)"
    " or (L.ORIGEMLANCAMENTO = 3 and :pImportado = 1))"
    " group by L.CODIGOEMPRESA, E.NOMEEMPRESA, coalesce(L.CODIGODPTOESCRIT, 0), D.DESCRDPTOESCRIT"
    " order by 1, 3";

// The order by company then department is what lets the result-set builder take a company's first
// department complexity.
constexpr const char* kComplexidades =
    "select CODIGOEMPRESA, CODIGODPTOESCRIT, COMPLEXIDADE from COMPLEXIDADEEMPRESADPTO order by 1, 2";

// The department comes through the activity and is not coalesced, so a missing one stays null for
// TnUsoLido.departamento.
constexpr const char* kTempos =
    "select T.CODIGOEMPRESA, coalesce(E.NOMEEMPRESA, '') as NOMEEMPRESA, A.CODIGODPTOESCRIT,"
    " coalesce(D.DESCRDPTOESCRIT, '') as DESCRDPTOESCRIT, sum(T.TEMPOUSO) as QUANTIDADE"
    " from TEMPOUSO T left join EMPRESA E on E.CODIGOEMPRESA = T.CODIGOEMPRESA"
    " left join ATIVIDADE A on A.CODIGOATIVIDADE = T.CODIGOATIVIDADE"
    " left join DEPARTAMENTOESCRIT D on D.CODIGODPTOESCRIT = A.CODIGODPTOESCRIT"
    " where T.DATAUSO between :pInicio and :pFim"
    " group by T.CODIGOEMPRESA, E.NOMEEMPRESA, A.CODIGODPTOESCRIT, D.DESCRDPTOESCRIT"
    " order by 1, 3";

constexpr const char* kPaginas =
    "select I.CODIGOEMPRESA, coalesce(E.NOMEEMPRESA, '') as NOMEEMPRESA, A.CODIGODPTOESCRIT,"
    " coalesce(D.DESCRDPTOESCRIT, '') as DESCRDPTOESCRIT, sum(I.QTDEPAGINA) as QUANTIDADE"
    " from IMPRESSAORELAT I left join EMPRESA E on E.CODIGOEMPRESA = I.CODIGOEMPRESA"
    " left join ATIVIDADE A on A.CODIGOATIVIDADE = I.CODIGOATIVIDADE"
    " left join DEPARTAMENTOESCRIT D on D.CODIGODPTOESCRIT = A.CODIGODPTOESCRIT"
    " where I.DATAIMPRESSAO between :pInicio and :pFim"
    " group by I.CODIGOEMPRESA, E.NOMEEMPRESA, A.CODIGODPTOESCRIT, D.DESCRDPTOESCRIT"
    " order by 1, 3";

// floor keeps only the day, so the month's end becomes its last day with no time part.
Variant dia(TDateTime data) { return Variant::FromDate(std::floor(data)); }

int inteiro(TnClientDataSet& dados, const char* campo) { return dados.FieldByName(campo)->AsInteger(); }
int64_t grande(TnClientDataSet& dados, const char* campo) { return dados.FieldByName(campo)->AsLargeInt(); }
std::string texto(TnClientDataSet& dados, const char* campo) { return dados.FieldByName(campo)->AsString(); }

// Runs the query with the given values and returns one Linha per row, in the order the query
// gives.
template <class Linha, class Leitor>
std::vector<Linha> ler(const char* sql, const std::vector<Variant>& valores, Leitor leitor) {
    Nutildb::TnSQLDataSet dados = Nutildb::ExecutarSQL(sql, valores);
    std::vector<Linha> linhas;
    for (dados->First(); !dados->Eof(); dados->Next()) linhas.push_back(leitor(*dados));
    return linhas;
}

std::vector<TnUsoLido> lerUso(const char* sql, const std::vector<Variant>& periodo) {
    return ler<TnUsoLido>(sql, periodo, [](TnClientDataSet& d) {
        TnUsoLido uso{inteiro(d, "CODIGOEMPRESA"), texto(d, "NOMEEMPRESA"), std::nullopt,
                      texto(d, "DESCRDPTOESCRIT"), grande(d, "QUANTIDADE")};
        // The department is set only when the field is not null; otherwise the optional stays
        // empty.
        if (!d.FieldByName("CODIGODPTOESCRIT")->IsNull()) uso.departamento = inteiro(d, "CODIGODPTOESCRIT");
        return uso;
    });
}

}  // namespace

// Each digit counts wherever it appears. "13" selects automatic and imported but not typed, while
// "" or "9" selects none and falls back to the defaults, which count every origin.
TnOrigensLancamento TnOrigensLancamento::DoTexto(const std::string& digitos) {
    TnOrigensLancamento origens{digitos.find('1') != std::string::npos, digitos.find('2') != std::string::npos,
                                digitos.find('3') != std::string::npos};
    if (!origens.automatico && !origens.digitado && !origens.importado) return {};
    return origens;
}

TnDadosCustoCompetencia CarregarDadosCustoCompetencia(TDateTime competencia, const TnOrigensLancamento& origens) {
    // periodo[0] is the first day of the competence's month and periodo[1] its last.
    const std::vector<Variant> periodo = {dia(StartOfTheMonth(competencia)), dia(EndOfTheMonth(competencia))};
    TnDadosCustoCompetencia dados;
    {
        // The block limits the accounts result set to this loop.
        Nutildb::TnSQLDataSet contas = Nutildb::ExecutarSQL(kContas);
        for (contas->First(); !contas->Eof(); contas->Next())
            dados.contas[inteiro(*contas, "CODIGOCUSTOESCRIT")] = {
                texto(*contas, "DESCRCUSTOESCRIT"), texto(*contas, "CLASSIFCUSTOESCRIT"), inteiro(*contas, "TIPOCUSTOESCRIT")};
    }
    // Fixed costs are read for the first day only and belong to no company: code 0, empty name.
    dados.fixos = ler<TnCustoLido>(kCustosFixos, {periodo[0]}, [](TnClientDataSet& d) {
        return TnCustoLido{0, "", inteiro(d, "CODIGOCUSTOESCRIT"), inteiro(d, "CODIGODPTOESCRIT"),
                           texto(d, "DESCRDPTOESCRIT"), grande(d, "CENTAVOS")};
    });
    dados.variaveis = ler<TnCustoLido>(kCustosVariaveis, periodo, [](TnClientDataSet& d) {
        return TnCustoLido{inteiro(d, "CODIGOEMPRESA"), texto(d, "NOMEEMPRESA"), inteiro(d, "CODIGOCUSTOESCRIT"),
                           inteiro(d, "CODIGODPTOESCRIT"), texto(d, "DESCRDPTOESCRIT"), grande(d, "CENTAVOS")};
    });
    // The values follow the order of the parameters in kLancamentos: start, end, then the
    // automatic, typed and imported flags as 1 or 0.
    const std::vector<Variant> filtroLancamentos = {periodo[0], periodo[1], Variant(origens.automatico ? 1 : 0),
                                                    Variant(origens.digitado ? 1 : 0), Variant(origens.importado ? 1 : 0)};
    dados.lancamentos = ler<TnLancamentosLidos>(kLancamentos, filtroLancamentos, [](TnClientDataSet& d) {
        return TnLancamentosLidos{inteiro(d, "CODIGOEMPRESA"), texto(d, "NOMEEMPRESA"), inteiro(d, "CODIGODPTOESCRIT"),
                                  texto(d, "DESCRDPTOESCRIT"), grande(d, "QUANTIDADE")};
    });
    dados.complexidades = ler<TnComplexidadeLida>(kComplexidades, {}, [](TnClientDataSet& d) {
        return TnComplexidadeLida{inteiro(d, "CODIGOEMPRESA"), inteiro(d, "CODIGODPTOESCRIT"),
                                  d.FieldByName("COMPLEXIDADE")->AsFloat()};
    });
    dados.tempos = lerUso(kTempos, periodo);
    dados.paginas = lerUso(kPaginas, periodo);
    return dados;
}
