/*
 * Counts LANCAMENTOMODULO entries for a period with one grouped query. The query is built from a
 * fixed count, the inclusion conditions and the grouping. Processar reads the parameters, runs the
 * query, rebuilds the single result set and appends one row per group. It adds each module's code
 * and caption, and reports progress on an optional report found by its address text. The
 * constructor creates and opens the set, so it exists and has its fields before the first
 * Processar.
 */
#include "platform/datamodules/TvLumDPCalculoApontamentoModulo.h"

#include <cmath>

#include "platform/data/Nutildb.h"
#include "platform/datamodules/Nutilform.h"
#include "platform/datamodules/TnRegistroDM.h"
#include "platform/office/Vlumsfuncoes_u.h"
#include "platform/report/Kpxclass.h"
#include "platform/util/Nutil.h"
#include "platform/util/Nutilinclusao.h"

namespace {

// Each origin's quantities go to their own sum. The origin module is kept only for automatic
// entries, so typed and imported entries fall on the row with an empty origin.
constexpr const char* kContagem =
    "select L.CODIGOEMPRESA, L.CODIGOESTAB, L.CODIGOUSUARIO, coalesce(U.NOMEUSUARIO, '') as NOMEUSUARIO,"
    " L.CODIGOMODULO,"
    " case when L.ORIGEMLANCAMENTO = 1 then coalesce(L.CODIGOMODULOORIGEM, '') else '' end as CODIGOMODULOORIGEM,"
    " sum(case when L.ORIGEMLANCAMENTO = 2 then L.QTDELANCAMENTO else 0 end) as QTDADEDIGIT,"
    " sum(case when L.ORIGEMLANCAMENTO = 3 then L.QTDELANCAMENTO else 0 end) as QTDADEIMPORT,"
    " sum(case when L.ORIGEMLANCAMENTO = 1 then L.QTDELANCAMENTO else 0 end) as QTDADEAUTOM"
    " from LANCAMENTOMODULO L left join USUARIO U on U.CODIGOUSUARIO = L.CODIGOUSUARIO"
    " where L.DATALANCAMENTO between :pDataIni and :pDataFim"
    " and ((L.ORIGEMLANCAMENTO = 1 and :pAutomatico = 1) or (L.ORIGEMLANCAMENTO = 2 and :pDigitado = 1)"
    " or (L.ORIGEMLANCAMENTO = 3 and :pImportado = 1))";

// Grouping by the CODIGOMODULOORIGEM alias splits automatic entries by origin module. Every other
// entry of a group collapses onto the '' row.
constexpr const char* kAgrupamento =
    " group by L.CODIGOEMPRESA, L.CODIGOESTAB, L.CODIGOUSUARIO, L.CODIGOMODULO, CODIGOMODULOORIGEM"
    " order by L.CODIGOEMPRESA, L.CODIGOMODULO, L.CODIGOUSUARIO, L.CODIGOESTAB, CODIGOMODULOORIGEM";

// Whether the origin's digit is among the digits of pDigitImport; no digit selects every origin.
bool origemPedida(const std::string& digitos, char origem) {
    // Any character other than '1', '2' or '3' selects nothing. So "13" counts automatic and
    // imported entries, while "4" turns every flag off and yields no rows.
    return digitos.empty() || digitos.find(origem) != std::string::npos;
}

std::string inclusao(const char* campo, const std::string& texto) {
    // Builds the condition on one field from an inclusion text. Processar appends these conditions
    // between the period and origin conditions and the grouping.
    return Nutilinclusao::FilterInterval({campo}, texto, {1}, true, 0);
}

// Drops the time of day, so the period runs from the first day's midnight. A date of 14:30 on a
// day binds as that day at 00:00.
Variant dia(TDateTime data) { return Variant::FromDate(std::floor(data)); }

// The field order must match the value order of the AppendRecord call in Processar. Counts and
// origin come last, and the service code and module name sit between the module and the counts.
void definirCampos(TnClientDataSet& resultado) {
    TFieldDefs& campos = resultado.FieldDefs();
    campos.Clear();
    campos.Add("CodigoEmpresa", TFieldType::ftInteger);
    campos.Add("CodigoEstab", TFieldType::ftInteger);
    campos.Add("CodigoUsuario", TFieldType::ftInteger);
    campos.Add("NomeUsuario", TFieldType::ftString, 30);
    campos.Add("CodigoModulo", TFieldType::ftInteger);
    campos.Add("CodigoServicoEscrit", TFieldType::ftInteger);
    campos.Add("NomeModulo", TFieldType::ftString, 60);
    campos.Add("QtdadeDigit", TFieldType::ftInteger);
    campos.Add("QtdadeImport", TFieldType::ftInteger);
    campos.Add("QtdadeAutom", TFieldType::ftInteger);
    campos.Add("CodigoModuloOrigem", TFieldType::ftString, 30);
}

// The report named by pProgresso, looked up among the live objects; none for an empty text.
TkpxReport* relatorioDoProgresso(const std::string& texto) {
    // A blank or whitespace-only text means no progress display. Any other text must name a live
    // TkpxReport, or ObjetoDoEndereco raises.
    if (Trim(texto).empty()) return nullptr;
    return &Nutilform::ObjetoDoEndereco<TkpxReport>(texto, "TkpxReport");
}

// Registers the module's factory under kClasse when the platform library loads, so CriarDM can
// build it by name.
const TnRegistroDM<TvLumDPCalculoApontamentoModulo> kRegistro{TvLumDPCalculoApontamentoModulo::kClasse};

}  // namespace

// The result set is created in the initializer so the reference member binds to the set the module
// owns.
TvLumDPCalculoApontamentoModulo::TvLumDPCalculoApontamentoModulo() : resultado_(CriarResultado("nClientDataSet")) {
    TkqdPowerParam& params = PowerParam();
    params.Add("pDataIni", TkqdParamKind::Date);
    params.Add("pDataFim", TkqdParamKind::Date);
    for (const char* nome : {"pQuebra", "pCodigoCfgApont", "pDigitImport", "pInclusionEmpresa", "pInclusionEstab",
                             "pInclusionUsuario", "pProgresso"})
        params.Add(nome, TkqdParamKind::String);
    definirCampos(resultado_);
    resultado_.CreateDataSet();
}

TvLumDPCalculoApontamentoModulo::~TvLumDPCalculoApontamentoModulo() = default;

void TvLumDPCalculoApontamentoModulo::Processar() {
    const TkqdPowerParam& params = PowerParam();
    TkpxReport* progresso = relatorioDoProgresso(params.GetValues("pProgresso"));
    // Read once, because the three origin flags below all test the same digits.
    const std::string digitos = Nutil::LimparStrToInteger(params.GetValues("pDigitImport"));
    // The SQL text is built once per run, since the inclusion texts can differ between runs.
    const std::string sql = kContagem + inclusao("L.CODIGOEMPRESA", params.GetValues("pInclusionEmpresa")) +
                            inclusao("L.CODIGOESTAB", params.GetValues("pInclusionEstab")) +
                            inclusao("L.CODIGOUSUARIO", params.GetValues("pInclusionUsuario")) + kAgrupamento;
    // Progress goes 0 of 1 before the query and 1 of 1 once the set is filled.
    if (progresso) progresso->CSLShowProgress(0, 1);
    // The values follow the order in which the names first appear in the query: pDataIni,
    // pDataFim, pAutomatico ('1'), pDigitado ('2'), pImportado ('3').
    Nutildb::TnSQLDataSet contagem = Nutildb::ExecutarSQL(
        sql, {dia(params.Param("pDataIni").GetAsDate()), dia(params.Param("pDataFim").GetAsDate()),
              Variant(origemPedida(digitos, '1') ? 1 : 0), Variant(origemPedida(digitos, '2') ? 1 : 0),
              Variant(origemPedida(digitos, '3') ? 1 : 0)});

    // The callers reorder, filter and even replace the rows of the set: start it afresh.
    resultado_.SetFiltered(false);
    // The filter and index are cleared before Close so the recreated set starts unfiltered and in
    // insertion order, which is the query's order.
    resultado_.SetIndexFieldNames("");
    resultado_.Close();
    // Redefining the fields restores the layout that AppendRecord relies on, whatever callers did
    // to the definitions.
    definirCampos(resultado_);
    resultado_.CreateDataSet();
    for (contagem->First(); !contagem->Eof(); contagem->Next()) {
        // Query column 4 is CODIGOMODULO. It feeds both the code and the caption lookups.
        const int modulo = contagem->Fields(4)->AsInteger();
        // Query columns 6, 7 and 8 are the typed, imported and automatic sums, and column 5 is the
        // origin module, reordered to the field layout.
        resultado_.AppendRecord({contagem->Fields(0)->Value(), contagem->Fields(1)->Value(), contagem->Fields(2)->Value(),
                                 contagem->Fields(3)->Value(), modulo, Vlumsfuncoes_u::PegarCodigoModulo(modulo),
                                 Vlumsfuncoes_u::PegarCaptionModuloSubDivisao(modulo), contagem->Fields(6)->Value(),
                                 contagem->Fields(7)->Value(), contagem->Fields(8)->Value(),
                                 contagem->Fields(5)->Value()});
    }
    // Leaves the cursor on the first row for callers that read the set right after Processar.
    resultado_.First();
    if (progresso) progresso->CSLShowProgress(1, 1);
}
