// The print of the partners' meeting minutes.

#include "registers/vLumORAtaSocio/vLumORAtaSocio.h"

#include <functional>
#include <memory>

#include "platform/accounting/Nctbsfuncoes_u.h"
#include "platform/accounting/Wvconsts.h"
#include "platform/report/KpxSectionHook.h"
#include "platform/util/Nutil.h"
#include "platform/util/Nutilinclusao.h"
#include "platform/util/SysUtils.h"
#include "platform/util/Wvbfuncoes_u.h"

namespace {

// One row per company, with establishment 0. It has no LIVRO, FOLHA or INDICE columns, so it is
// only used when the print is not per establishment.
constexpr const char* kEmpresas =
    "select CODIGOEMPRESA ,NOMEEMPRESA ,LOGOTIPOEMPRESA ,CAST (0 as integer) CODIGOESTAB from EMPRESA ";
// One row per establishment. INDICE -2 passes the skip test in ImprimirInterno, and LIVRO and
// FOLHA of 0 keep the parameter book and sheet. "where 0 = 0" gives the appended filters a where
// clause to join.
constexpr const char* kEstabelecimentos =
    "select E.CODIGOEMPRESA ,E.NOMEEMPRESA ,E.LOGOTIPOEMPRESA ,F.CODIGOESTAB ,CAST (0 as integer) LIVRO ,CAST (0 as "
    "integer) FOLHA ,CAST (-2 as integer) INDICE from EMPRESA E join ESTAB F on E.CODIGOEMPRESA = F.CODIGOEMPRESA "
    "where 0 = 0 ";
// The minutes of one company in the period. Its parameters are bound in the order company, start
// date, end date. LerAtas appends the sequence filter and the order.
constexpr const char* kAtas =
    " select ATA.DETALHEATASOCIO  from ATASOCIO ATA  where ATA.CODIGOEMPRESA = :pCodigoEmpresa  and ATA.DATAATASOCIO "
    "between :pDataInicial and :pDataFinal ";
// Partners of the company, with the nominal quota value of establishment 1.
constexpr const char* kSocios =
    "select S.NOMESOCIO, S.QUANTCOTAS, E.VALORNOMINALCOTAS from ESTAB E inner join SOCIO S on S.CODIGOEMPRESA = "
    "E.CODIGOEMPRESA where E.CODIGOEMPRESA = :pCodigoEmpresa and E.CODIGOESTAB = 1 ";
// Shown when the requested band height is below kAlturaPadrao.
constexpr const char* kAvisoBanda =
    "Para valores abaixo de 16 no espaçamento entrelinhas é possível surgirem problemas na impressão dos dados!";
constexpr int kAlturaPadrao = 16;
// Set as AjustePagina before each section 1.
constexpr int kAjusteCabecalho = 232;

// "= 1" of a parameter: its text as an integer (0 when it is none) equals 1.
bool um(const std::string& texto) { return StrToIntDef(Trim(texto), 0) == 1; }

// A text that does not read as a date gives 0.
TDateTime dataOuZero(const std::string& texto) {
    TDateTime data = 0;
    return TryStrToDate(Trim(texto), data) ? data : 0;
}

}  // namespace

// Frees what one print made, whether it ended or failed.
struct TvLumORAtaSocioLimpeza {
    std::function<void()> limpar;
    // The destructor runs when ImprimirInterno returns or throws, so the data sets and header are
    // released either way.
    ~TvLumORAtaSocioLimpeza() { limpar(); }
};

void TvLumORAtaSocio::ImprimirInterno() {
    TkpxReport& report = *Report();
    FDataInicial = dataOuZero(RepParam("pDataInicial"));
    FDataFinal = dataOuZero(RepParam("pDataFinal"));
    // An empty or non-numeric book or sheet number defaults to 1.
    const int numeroLivro = StrToIntDef(Trim(RepParam("pNumeroLivro")), 1);
    const int numeroFolha = StrToIntDef(Trim(RepParam("pNumeroFolha")), 1);
    const std::string impReconhecimento = Trim(RepParam("pImpReconhecimento"));
    const std::string codigoEmpresa = Trim(RepParam("pCodigoEmpresa"));
    const std::string codigoEstab = Trim(RepParam("pCodigoEstab"));
    FCodigoCont = Trim(RepParam("pCodigoCont"));
    FSeqAta = Trim(RepParam("pSeqAta"));
    const int assinSocio = StrToIntDef(Trim(RepParam("pAssinSocio")), 3);
    // pAssinSocio defaults to 3 and enables partner signatures only for 1 or 2.
    FImpSocio = assinSocio == 1 || assinSocio == 2;
    FImpContador = um(RepParam("pAssinCont"));
    const bool incluirLogo = um(RepParam("pIncluirLogo"));
    const bool inclLivroFol = um(RepParam("pInclLivroFol"));
    const bool cadaFilial = um(RepParam("pImpRelCadaFilial"));
    FQuebraPagAta = um(RepParam("pQuebraPagAta"));
    FImgLogo = &report.ImageByName("ImgLogoEmpresa");

    // Declared before any of the members it resets are created, so a throw at any later step still
    // releases them.
    const TvLumORAtaSocioLimpeza limpeza{[this] {
        cdsSocio.reset();
        cdsAtaSocio.reset();
        FCabecalho.reset();
        curEmpresa.reset();
        FPlanilha.reset();
        FActionPlanilha.reset();
    }};
    // Must run before the loop, because it creates curEmpresa and sets the field indices the loop
    // reads.
    MontarEmpresas(cadaFilial, codigoEmpresa, codigoEstab);
    report.LabelByName("TituloRel").SetCaption(AnsiUpperCase(RepParam("pTituloRel")));

    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(
        report, incluirLogo, inclLivroFol, um(RepParam("pImpressaoIndividual")), um(RepParam("pFrenteVerso")),
        um(RepParam("pImpFolhaInicial")), std::vector<int>{10, 10, 11}, 12, numeroFolha, numeroLivro, "", "TituloRel",
        cadaFilial);
    // Both hooks are declared after the cleanup object, so they are destroyed first. The handlers
    // that use FCabecalho are removed before it is freed.
    const TkpxSectionHook cabecalho(report, &TkpxReport::OnAfterSection,
                                    [this](TObject* sender, int section) { DoImpressaoCabecalho(sender, section); });
    const TkpxSectionHook ajuste(report, &TkpxReport::OnBeforeSection,
                                 [this](TObject* sender, int section) { DoAjustarRelatorio(sender, section); });

    // AlturaBandas may throw, and it does so before anything prints.
    const int altura = AlturaBandas();
    report.GetSections(8).SetHeightUnits(altura);
    report.GetSections(9).SetHeightUnits(altura);

    FActionPlanilha = std::make_unique<TnAction>();
    FPlanilha = std::make_unique<TnCtbDMPlanilha>(nullptr, FActionPlanilha.get());
    TkqdRepVar& variaveis = report.Schema().RepVar;
    // ctbVSetParam receives the spreadsheet's address, the company and establishment filters, and
    // the period.
    variaveis.Executar(Variavel("ctbVSetParam"), {FPlanilha->Endereco(), codigoEmpresa, codigoEstab,
                                                  DateToStr(FDataInicial), DateToStr(FDataFinal)});
    // Variavel throws for a variable the layout lacks, so such a layout fails before any company
    // prints.
    ixctbVSetEmpresa = Variavel("ctbVSetEmpresa");
    ixctbVReplicacao = Variavel("ctbReplicacao");
    ixctbVSocios = Variavel("ctbSocios");
    if (Nctbsfuncoes_u::FiltroLctoCtbAtivo(FDataFinal)) report.MsgMensagem(1, Wvconsts::nCtbSRelatorioFiltrosAtivos);

    int lidas = 0;
    const int total = curEmpresa->RecordCount();
    std::string empresaAnterior;
    std::string estabAnterior;
    for (curEmpresa->First(); !curEmpresa->Eof(); curEmpresa->Next()) {
        RepShowProgress(++lidas, total);
        const std::string empresa = curEmpresa->Fields(ixCodigoEmpresa)->AsString();
        const std::string estab = curEmpresa->Fields(ixCodigoEstab)->AsString();
        // Per establishment, rows with INDICE 0 or -1 are skipped. A new company or establishment
        // takes its book and sheet from the row unless they are 0. For example, LIVRO 3 and FOLHA
        // 0 with pNumeroFolha 5 give book 3, sheet 5.
        if (cadaFilial) {
            const int indice = curEmpresa->Fields(ixIndice)->AsInteger();
            if (indice == 0 || indice == -1) continue;
            if (empresa != empresaAnterior || estab != estabAnterior) {
                if (inclLivroFol) {
                    const int livro = curEmpresa->Fields(ixLivro)->AsInteger();
                    const int folha = curEmpresa->Fields(ixFolha)->AsInteger();
                    FCabecalho->NumeroLivro = livro != 0 ? livro : numeroLivro;
                    FCabecalho->NumeroFolha = folha != 0 ? folha : numeroFolha;
                }
                PrepararCabecalho(incluirLogo, inclLivroFol, estab);
            }
        } else if (empresa != empresaAnterior) {
            PrepararCabecalho(incluirLogo, inclLivroFol, codigoEstab);
        }
        // Each new company checks its entry differences, sets pControleCustoEmpresa and rereads
        // its minutes.
        if (empresa != empresaAnterior) {
            Wvbfuncoes_u::VerificarDiferencasLcto(CodigoEmpresa(), report);
            report.GetParams()->SetValues("pControleCustoEmpresa", empresa);
            LerAtas(CodigoEmpresa());
        }
        // A company without minutes prints nothing. The previous codes are not updated here, so
        // the next row of the same company counts as a new company again.
        if (cdsAtaSocio->IsEmpty()) continue;
        ImprimirAtas();
        FCabecalho->ImprimeReconhecimento(impReconhecimento, 9, 16, 17, DateToStr(FDataFinal), true, false, 0, "MemoRec",
                                          "DataRec");
        // Without a page break per minute, signatures print once per company, after all its
        // minutes and the recognition. With the break, ImprimirAtas prints them after each minute.
        if (!FQuebraPagAta) ImprimirAssinaturasEmpresa();
        empresaAnterior = empresa;
        estabAnterior = estab;
    }
}

// The height of sections 8 and 9 in layout units: pTamanhoBanda when ReportFor is "1", 16
// otherwise. A band cannot be taller than a page: such a value stops the run before it prints.
int TvLumORAtaSocio::AlturaBandas() {
    // Any ReportFor other than "1" ignores pTamanhoBanda.
    if (RepParam("ReportFor") != "1") return kAlturaPadrao;
    const std::string tamanhoBanda = RepParam("pTamanhoBanda");
    // The page length in lines times the units per line, computed in 64 bits so a large page
    // length cannot overflow the product.
    const int64_t pagina = int64_t{Report()->PageLength()} * TkpxSection::kUnitsPerLine;
    // Only a value that reads as an integer and exceeds the page throws. The message names the
    // parameter's label and quotes the trimmed value.
    if (int64_t tamanho = 0; TryStrToInt64(tamanhoBanda, tamanho) && tamanho > pagina)
        throw EkqdError(Report()->GetParams()->Param("pTamanhoBanda").Label() + ": " + QuotedValue(Trim(tamanhoBanda)) +
                        " é maior que uma página (máximo " + IntToStr(pagina) + ")");
    // A value that does not read as an integer counts as 0 in this test and as 16 in the result.
    // For example, "abc" warns and gives 16, "12" warns and gives 12, and "20" gives 20.
    if (StrToIntDef(tamanhoBanda, 0) < kAlturaPadrao) Report()->MsgMensagem(1, kAvisoBanda);
    return StrToIntDef(tamanhoBanda, kAlturaPadrao);
}

// One row per company, or per establishment: the configuration made in the dialog when its key
// is the parameters' texts, otherwise every establishment chosen.
void TvLumORAtaSocio::MontarEmpresas(bool cadaFilial, const std::string& codigoEmpresa, const std::string& codigoEstab) {
    if (!cadaFilial) {
        std::string sql = kEmpresas;
        // With no company code, every company is listed.
        if (!codigoEmpresa.empty())
            sql += " where " + Nutilinclusao::FilterInterval({"CODIGOEMPRESA"}, codigoEmpresa, {1}, false, 0);
        curEmpresa.reset(Nutildb::ExecutarSQL(sql + " order by CODIGOEMPRESA", {}, true, false, -1, "", nullptr, true).release());
    } else {
        // A null result from the dialog configuration falls back to the establishment query with
        // the same filters.
        curEmpresa = ConfiguracaoDasEmpresas(codigoEmpresa, codigoEstab);
        if (!curEmpresa) {
            std::string sql = kEstabelecimentos;
            if (!codigoEmpresa.empty())
                sql += Nutilinclusao::FilterInterval({"E.CODIGOEMPRESA"}, codigoEmpresa, {1}, true, 1);
            if (!codigoEstab.empty()) sql += Nutilinclusao::FilterInterval({"F.CODIGOESTAB"}, codigoEstab, {1}, true, 1);
            curEmpresa.reset(Nutildb::ExecutarSQL(sql + " order by E.CODIGOEMPRESA, F.CODIGOESTAB", {}, true, false, -1, "",
                                                  nullptr, true)
                                 .release());
        }
        // These columns exist only in the per-establishment rows, so ixLivro, ixFolha and ixIndice
        // are set, and read, only in that mode.
        ixLivro = curEmpresa->FieldByName("LIVRO")->GetIndex();
        ixFolha = curEmpresa->FieldByName("FOLHA")->GetIndex();
        ixIndice = curEmpresa->FieldByName("INDICE")->GetIndex();
    }
    ixCodigoEmpresa = curEmpresa->FieldByName("CODIGOEMPRESA")->GetIndex();
    ixNomeEmpresa = curEmpresa->FieldByName("NOMEEMPRESA")->GetIndex();
    ixLogoEmpresa = curEmpresa->FieldByName("LOGOTIPOEMPRESA")->GetIndex();
    ixCodigoEstab = curEmpresa->FieldByName("CODIGOESTAB")->GetIndex();
}

// The header of the current row's company (or establishment): its logo when the pages are not
// numbered as a book, then its own pages.
void TvLumORAtaSocio::PrepararCabecalho(bool incluirLogo, bool inclLivroFol, const std::string& codigoEstab) {
    // The logo is loaded only when it is wanted and the pages are not numbered as a book.
    if (incluirLogo && !inclLivroFol) {
        const std::unique_ptr<TnImagem> logo = CarregarLogoEmpresa(*Report(), *curEmpresa->Fields(ixLogoEmpresa));
        FImgLogo->SetImage(logo.get());
    }
    FCabecalho->SetCodigoEstab(codigoEstab);
    FCabecalho->Executar(CodigoEmpresa());
}

// The sequence filter is built with the first company's query; the next companies re-run it.
void TvLumORAtaSocio::LerAtas(int codigoEmpresa) {
    const std::vector<Variant> valores{Variant(codigoEmpresa), Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal)};
    // Later calls rerun the query with the new company, so the sequence filter built on the first
    // call holds for every company.
    if (cdsAtaSocio) {
        Nutildb::RefreshSQL(*cdsAtaSocio, valores, true);
        return;
    }
    const std::string sql = std::string(kAtas) + Nutilinclusao::FilterInterval({"ATA.SEQATASOCIO"}, FSeqAta, {1}, true, 0) +
                            " order by ATA.SEQATASOCIO ";
    cdsAtaSocio = Nutildb::ExecutarSQL(sql, valores, true, true, -1, "", nullptr, true);
}

void TvLumORAtaSocio::ImprimirAtas() {
    TkqdRepVar& variaveis = Report()->Schema().RepVar;
    // ctbVSetEmpresa is told the current company before any minute prints.
    variaveis.Executar(ixctbVSetEmpresa, {IntToStr(CodigoEmpresa())});
    TField& detalhe = *cdsAtaSocio->FieldByName("DETALHEATASOCIO");
    cdsAtaSocio->First();
    while (!cdsAtaSocio->Eof()) {
        // The minute's text is set on the "Memo" object literally, then sections 9 and 8 print.
        RepObjCaptionLiteral("Memo", detalhe.AsString());
        RepPrintSection(9);
        RepPrintSection(8);
        ImprimirExtrato();
        // Partners print only when ctbSocios answers "1".
        if (variaveis.Executar(ixctbVSocios, {"1"}) == "1") ImprimirSocios();
        if (FQuebraPagAta) ImprimirAssinaturasEmpresa();
        cdsAtaSocio->Next();
        // A page end is requested only between minutes, never after the last one, and not while a
        // final page is pending.
        if (FQuebraPagAta && !cdsAtaSocio->Eof() && !Report()->PaginaFinalPendente()) Report()->SetCSLIsPageEnd(true);
    }
}

// The accounts that "ctbReplicacao" asks for: "account;column;first competence;last competence".
// An account beginning with "c" is a classification prefix; otherwise the account's own
// classification is the prefix, or the text itself when the chart has no such account.
void TvLumORAtaSocio::ImprimirExtrato() {
    const std::string resposta = Report()->Schema().RepVar.Executar(ixctbVReplicacao, {});
    if (resposta.empty()) return;
    const std::vector<std::string> itens = Nutil::StrToStrArray(resposta, ";");
    // An empty answer, or one with fewer than four items, prints no statement. StrToInt throws on
    // a non-numeric column or competence.
    if (itens.size() < 4) return;
    TnClientDataSet& contas = FPlanilha->PegarDS(StrToInt(itens[2]), StrToInt(itens[3]), -1);
    TField& valor = *contas.Fields(TnCtbDMPlanilha::Coluna(StrToInt(itens[1])));
    TField& descricao = *contas.Fields(TnCtbDMPlanilha::Coluna(5));
    const std::string conta = Trim(itens[0]);
    if (conta.empty()) return;
    std::string prefixo;
    // For example, "c1.01" gives prefix "1.01", "25" found in the chart gives that account's
    // classification, and "1.02", which is not an integer, is used as it stands.
    if (conta[0] == 'c' || conta[0] == 'C') prefixo = conta.substr(1);
    else if (int64_t codigo = 0; TryStrToInt64(conta, codigo) && contas.FindKey({Variant(codigo)}))
        prefixo = Trim(contas.Fields(FPlanilha->PosicaoClassificacao())->AsString());
    else prefixo = conta;

    // The index is saved here, and the filter and index are restored after the loop, so the data
    // set the spreadsheet returns is left as it was found.
    const std::string indiceAnterior = contas.IndexFieldNames();
    contas.SetFilter("CLASSIFCONTA like " + Nutil::ValorParaFiltro(Variant(prefixo + "%")));
    contas.SetFiltered(true);
    contas.SetIndexFieldNames("CLASSIFCONTA;TIPOCONTA;DESCRCONTA");
    RepPrintSection(9);
    for (contas.First(); !contas.Eof(); contas.Next()) {
        // The module's sums are binary: 0,10 + 0,20 - 0,30 leaves a remainder that is no amount.
        // The value is taken in cents, as it prints, before the zero and sign tests.
        const double quantia = Nutil::RoundValor(valor.AsFloat(), 2);
        if (quantia == 0) continue;
        RepParam("R1", descricao.AsString());
        // The negative section of the format prints only the opening parenthesis, and pParenteses
        // supplies the closing one. A positive amount clears it.
        RepParam("pParenteses", quantia < 0 ? ")" : "");
        RepParam("R2", FormatFloat("#,##0.00;(#,##0.00", quantia));
        RepPrintSection(13);
    }
    contas.SetFiltered(false);
    contas.SetFilter("");
    contas.SetIndexFieldNames(indiceAnterior);
}

void TvLumORAtaSocio::ImprimirSocios() {
    // Clears the closing parenthesis left over from the last statement line.
    RepParam("pParenteses", "");
    const std::vector<Variant> valores{Variant(CodigoEmpresa())};
    if (cdsSocio) {
        Nutildb::RefreshSQL(*cdsSocio, valores, true);
    } else {
        cdsSocio = Nutildb::ExecutarSQL(kSocios, valores, true, true, -1, "", nullptr, true);
    }
    // The field indices are read again after every query or refresh.
    ixNomeSocio = cdsSocio->FieldByName("NomeSocio")->GetIndex();
    ixQuantCotas = cdsSocio->FieldByName("QuantCotas")->GetIndex();
    ixValorNominalCotas = cdsSocio->FieldByName("ValorNominalCotas")->GetIndex();
    RepPrintSection(9);
    for (cdsSocio->First(); !cdsSocio->Eof(); cdsSocio->Next()) {
        const double valorNominal = cdsSocio->Fields(ixValorNominalCotas)->AsFloat();
        // cotas is QUANTCOTAS divided by the nominal value, and R3 multiplies back. For example,
        // 1000 and 10 print "100 cotas" with 1,000.00 as the amount.
        const double cotas = Nutil::Dividir(cdsSocio->Fields(ixQuantCotas)->AsFloat(), valorNominal);
        RepParam("R1", cdsSocio->Fields(ixNomeSocio)->AsString());
        RepParam("R2", FormatFloat("##,###,##0", cotas) + " cotas");
        RepParam("R3", FormatFloat("#,##0.00", cotas * valorNominal));
        RepPrintSection(15);
    }
}

void TvLumORAtaSocio::ImprimirAssinaturasEmpresa() {
    // Nothing prints when neither partner nor accountant signatures are enabled.
    if (!FImpSocio && !FImpContador) return;
    const std::string erro =
        ImprimeAssinaturas(*Report(), 14, 18, StrToIntDef(Trim(RepParam("pAssinSocio")), 3), CodigoEmpresa(), FImpContador,
                           DateToStr(FDataFinal), true, FCodigoCont, false, false);
    // A non-empty text from ImprimeAssinaturas becomes a message with the four-digit company code
    // and the company name.
    if (erro.empty()) return;
    Report()->MsgMensagem(1, "Empresa: " + FormatFloat("0000", CodigoEmpresa()) + " " +
                                 curEmpresa->Fields(ixNomeEmpresa)->AsString() + " - " + erro);
}

// A variable of the layout's schema; Exception naming it when the layout lacks it.
int TvLumORAtaSocio::Variavel(const std::string& nome) const {
    const int posicao = Report()->Schema().RepVar.IndexOf(nome);
    // A negative IndexOf means the layout lacks the variable.
    if (posicao < 0) throw Exception("Variável de relatório '" + nome + "' não existe no layout do relatório.");
    return posicao;
}

void TvLumORAtaSocio::DoImpressaoCabecalho(TObject*, int section) {
    // The header is printed only after section 1.
    if (section == 1) FCabecalho->ImpressaoCabecalho();
}

void TvLumORAtaSocio::DoAjustarRelatorio(TObject*, int section) {
    // Every section 1 is preceded by the page adjustment of kAjusteCabecalho.
    if (section == 1) Report()->AjustePagina = kAjusteCabecalho;
}

