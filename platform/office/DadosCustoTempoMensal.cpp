/*
 * Fills the shared monthly result of a cost-and-time data object: the list of companies, the
 * totals per competence and the total of the fees. CarregaDados builds the period's competences,
 * asks the derived class for the values through LerValores, reads the fees in force, and then
 * walks the companies of EMPRESA in print order, keeping those with values or a fee. The results
 * are cleared first, so a second call replaces them. VerificarPosicao is the bounds check shared
 * by the lists and by Posicao.
 */
#include "platform/office/DadosCustoTempoMensal.h"

#include "platform/data/Nutildb.h"
#include "platform/util/Nutilinclusao.h"
#include "platform/util/Wvbfuncoes_u.h"

namespace {

// Fee in force in the last competence: the company's latest fee dated up to that month.
constexpr const char* kHonorarios =
    "select H.CODIGOEMPRESA, H.VALORHONORARIO from HONORARIOEMPRESA H where H.DATAHONORARIO = "
    "(select max(H2.DATAHONORARIO) from HONORARIOEMPRESA H2 where H2.CODIGOEMPRESA = H.CODIGOEMPRESA and "
    "H2.DATAHONORARIO <= :pUltimoMes)";

constexpr const char* kEmpresas = "select E.CODIGOEMPRESA, E.NOMEEMPRESA from EMPRESA E";

// The parameter is the first day of the last competence; for each company, the subselect keeps the
// row with the latest date up to it.
std::map<int, double> lerHonorarios(const TnPeriodoCustoTempo& periodo) {
    Nutildb::TnSQLDataSet honorarios = Nutildb::ExecutarSQL(
        std::string(kHonorarios) + periodo.Filtro("H.CODIGOEMPRESA"), {Variant::FromDate(periodo.Meses.back())});
    std::map<int, double> porEmpresa;
    TField& empresa = *honorarios->FieldByName("CODIGOEMPRESA");
    TField& valor = *honorarios->FieldByName("VALORHONORARIO");
    // If a company has several rows at that date, the last one read wins.
    for (honorarios->First(); !honorarios->Eof(); honorarios->Next())
        porEmpresa[empresa.AsInteger()] = valor.AsFloat();
    return porEmpresa;
}

}  // namespace

void VerificarPosicao(int position, size_t count) {
    // Checks the sign before casting, so a negative position cannot turn into a huge size_t.
    if (position < 0 || static_cast<size_t>(position) >= count)
        throw ERangeError("Índice fora dos limites: " + IntToStr(position));
}

TnMesCustoTempo::~TnMesCustoTempo() = default;
TnCustoTempoEmpresa::~TnCustoTempoEmpresa() = default;

std::string TnPeriodoCustoTempo::Filtro(const std::string& campo) const {
    return Nutilinclusao::FilterInterval({campo}, CodigoEmpresa, {1}, true, 2);
}

size_t TnPeriodoCustoTempo::Posicao(int ano, int mes) const {
    // Counts months from the first competence; e.g. with the first competence in month 11, a row
    // in month 2 of the next year gives 12 + 2 - 11 = 3.
    const int posicao = (ano - YearOf(Meses.front())) * 12 + mes - MonthOf(Meses.front());
    VerificarPosicao(posicao, Meses.size());
    return static_cast<size_t>(posicao);
}

TnDadosCustoTempoMensal::TnDadosCustoTempoMensal() : handle_(this) {}
TnDadosCustoTempoMensal::~TnDadosCustoTempoMensal() = default;

void TnDadosCustoTempoMensal::CarregaDados() {
    Empresas.Clear();
    TotaisMes.Assign({});
    TotalHonorario = 0;
    TnPeriodoCustoTempo periodo{{}, CodigoEmpresa, Listar};
    const int meses = Wvbfuncoes_u::MonthsBetween(DataInicial, DataFinal);
    for (int i = 0; i < meses; ++i) periodo.Meses.push_back(IncMonth(StartOfTheMonth(DataInicial), i));
    // With no competences nothing is read; this also keeps front and back off an empty vector and
    // keeps Media from dividing by zero.
    if (periodo.Meses.empty()) return;
    const TnValoresEmpresas valores = LerValores(periodo);
    const std::map<int, double> honorarios = lerHonorarios(periodo);
    const std::string ordem = Ordenar == 1 ? " order by E.NOMEEMPRESA, E.CODIGOEMPRESA" : " order by E.CODIGOEMPRESA";
    // An empty condition adds no where clause, so every company is walked.
    const std::string filtro = Nutilinclusao::FilterInterval({"E.CODIGOEMPRESA"}, CodigoEmpresa, {1}, false, 2);
    Nutildb::TnSQLDataSet empresas =
        Nutildb::ExecutarSQL(kEmpresas + (filtro.empty() ? "" : " where " + filtro) + ordem);
    TField& codigo = *empresas->FieldByName("CODIGOEMPRESA");
    TField& nome = *empresas->FieldByName("NOMEEMPRESA");
    std::vector<double> totais(periodo.Meses.size(), 0.0);
    for (empresas->First(); !empresas->Eof(); empresas->Next()) {
        const int empresa = codigo.AsInteger();
        const auto lidos = valores.find(empresa);
        const auto honorario = honorarios.find(empresa);
        // Companies with neither values nor a fee are left out; companies with values that EMPRESA
        // or the filter does not return are never listed.
        if (lidos == valores.end() && honorario == honorarios.end()) continue;
        TnCustoTempoEmpresa& linha = Empresas.Add(std::make_unique<TnCustoTempoEmpresa>(empresa, nome.AsString()));
        for (size_t mes = 0; mes < totais.size(); ++mes) {
            // A company listed only for its fee gets 0 in every month.
            const double valor = lidos == valores.end() ? 0.0 : lidos->second[mes];
            linha.Meses.Add(std::make_unique<TnMesCustoTempo>(valor));
            totais[mes] += valor;
            linha.Media += valor;
        }
        // Averages over all competences, months at 0 included; e.g. 30, 0 and 60 give 30.
        linha.Media /= static_cast<double>(totais.size());
        if (honorario != honorarios.end()) linha.Honorario = honorario->second;
        // Companies without a fee add their default of 0.
        TotalHonorario += linha.Honorario;
    }
    TotaisMes.Assign(std::move(totais));
}
