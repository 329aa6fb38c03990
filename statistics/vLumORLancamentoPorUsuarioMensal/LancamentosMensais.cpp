/*
 * Counts entries per month for each grouping row and prints them as a grid of months.
 * ProcessarCalculoApontamento runs the entry module once per month of the period and stacks every
 * result row into curLcto_, stamped with its month in Data. CriarCDSImpressao builds the print
 * table (and, with EmitirTotais, the module totals table). TotalizarCDSImpressao folds curLcto_
 * into those tables by key and month index. Imprimir walks the print table in the chosen order,
 * printing labels, month lines, group totals and the closing module totals. Each step dereferences
 * tables the previous one creates, so they must run in that order.
 */
#include "statistics/vLumORLancamentoPorUsuarioMensal/LancamentosMensais.h"

#include <cmath>

#include "platform/office/Nutilpersonal.h"
#include "platform/office/Vlumsfuncoes_u.h"
#include "statistics/shared/ColunasMeses.h"
#include "statistics/shared/ModuloApontamento.h"

namespace {

// Section numbers of the report layout.
constexpr int kRotulo = 8;
constexpr int kMeses = 9;
constexpr int kSeparador = 10;
constexpr int kTotais = 11;

// One level of indentation. Module rows under a user label get it twice.
constexpr const char* kRecuo = "    ";

// Print parameter of the k-th month (from 1): R03 onwards.
std::string celulaDoMes(size_t k) { return "R" + FormatFloat("00", static_cast<double>(k + 2)); }

// The month of a column name "mmyyyy".
TDateTime ConverterColunaMesEmData(const std::string& coluna) {
    // A column "mmyyyy" becomes "01/mm/yyyy", the first day of that month.
    return StrToDate("01/" + coluna.substr(0, 2) + "/" + coluna.substr(2, 4));
}

// Divides by the month count of the whole period, not by the months that have entries. For
// example, a sum of 30 over three months gives "10.00".
std::string media(int soma, size_t meses) {
    return FormatFloat("0.00", static_cast<double>(soma) / static_cast<double>(meses));
}

void adicionarColunasMes(TFieldDefs& campos, const std::vector<std::string>& colunas) {
    for (const std::string& coluna : colunas) campos.Add(coluna, TFieldType::ftInteger);
}

void somarNoMes(TField& campo, int valor) { campo.SetAsInteger(campo.AsInteger() + valor); }

// Positions of the print table's fields; the month columns follow.
constexpr int kCodigoEmpresa = 0;
constexpr int kNomeEmpresa = 1;
constexpr int kCodigoEstab = 2;
constexpr int kApelidoEstab = 3;
constexpr int kCodigoUsuario = 4;
constexpr int kNomeUsuario = 5;
constexpr int kModulo = 6;
constexpr int kDescricao = 7;
// Month k (from 0) sits in field kPrimeiroMes + k.
constexpr int kPrimeiroMes = 8;
// In the module totals: module, description, then the months.
constexpr int kPrimeiroMesTotal = 2;

}  // namespace

TnLancamentosMensais::TnLancamentosMensais(TkpxBaseDll& relatorio, TnListaEmpresas& empresas,
                                           const TnOpcoesMensais& opcoes)
    : relatorio_(relatorio), curEmpresa_(empresas), opcoes_(opcoes),
      usaEmpresa_(opcoes.Quebra == 1 || opcoes.Quebra == 3) {
    // The first month keeps CompetInicial's own day, and the later ones start on day 1. So the
    // first query starts on that day, while indiceDoMes only looks at year and month.
    for (TDateTime mes = opcoes.CompetInicial; mes <= opcoes.CompetFinal; mes = IncMonth(StartOfTheMonth(mes), 1)) {
        meses_.push_back(mes);
        colunasMes_.push_back(FormatDateTime("mmyyyy", mes));
    }
    // One running sum per month, for the current group and for the whole listing.
    total_.assign(meses_.size(), 0);
    totalGeral_.assign(meses_.size(), 0);
}

TnLancamentosMensais::~TnLancamentosMensais() = default;

bool TnLancamentosMensais::ProcessarCalculoApontamento() {
    const std::unique_ptr<TnDMPowerParam> modulo = CriarModuloApontamento();
    curLcto_ = std::make_unique<TnClientDataSet>();
    if (!modulo) return false;
    TField* data = nullptr;
    for (const TDateTime mes : meses_) {
        TnClientDataSet& resultado =
            ProcessarModuloApontamento(*modulo, relatorio_, mes, std::floor(EndOfTheMonth(mes)), opcoes_.QuebraTexto);
        // The layout is taken from the first month's result only. Values are then copied by
        // position, so later months must return the same fields in the same order.
        if (!curLcto_->Active()) {
            bool temData = false;
            for (int i = 0; i < resultado.FieldDefs().Count(); ++i) {
                const TFieldDef& def = resultado.FieldDefs()[i];
                curLcto_->FieldDefs().Add(def.Name, def.DataType, def.Size);
                // SameText ignores case, so a field named "DATA" counts as the date field.
                temData = temData || SameText(def.Name, "Data");
            }
            if (!temData) curLcto_->FieldDefs().Add("Data", TFieldType::ftDate);
            curLcto_->CreateDataSet();
            // If the result already has a Data field, the month stamp below overwrites its value.
            data = curLcto_->FieldByName("Data");
        }
        const int colunas = resultado.FieldCount();
        for (resultado.First(); !resultado.Eof(); resultado.Next()) {
            curLcto_->Append();
            for (int i = 0; i < colunas; ++i) curLcto_->Fields(i)->SetValue(resultado.Fields(i)->Value());
            data->SetAsDateTime(mes);
            curLcto_->Post();
        }
    }
    ordenarLancamentos();
    return true;
}

void TnLancamentosMensais::ordenarLancamentos() {
    // Ordenar 1 sorts by names. Groupings other than 1 to 4 keep the insertion order.
    const bool porNome = opcoes_.Ordenar == 1;
    switch (opcoes_.Quebra) {
        case 1:
            curLcto_->SetIndexFieldNames(porNome ? "CODIGOEMPRESA;CODIGOMODULO;NOMEUSUARIO"
                                                 : "CODIGOEMPRESA;CODIGOMODULO;CODIGOUSUARIO");
            break;
        case 2: curLcto_->SetIndexFieldNames(porNome ? "CODIGOMODULO;NOMEUSUARIO" : "CODIGOMODULO;CODIGOUSUARIO"); break;
        case 3:
            curLcto_->SetIndexFieldNames(porNome ? "CODIGOEMPRESA;CODIGOUSUARIO;NOMEMODULO"
                                                 : "CODIGOEMPRESA;CODIGOUSUARIO;CODIGOMODULO");
            break;
        case 4: curLcto_->SetIndexFieldNames(porNome ? "CODIGOUSUARIO;NOMEMODULO" : "CODIGOUSUARIO;CODIGOMODULO"); break;
        default: break;
    }
}

void TnLancamentosMensais::CriarCDSImpressao() {
    cdsImp_ = std::make_unique<TnClientDataSet>();
    TFieldDefs& campos = cdsImp_->FieldDefs();
    campos.Add("CodigoEmpresa", TFieldType::ftInteger);
    campos.Add("NomeEmpresa", TFieldType::ftString, 50);
    campos.Add("CodigoEstab", TFieldType::ftInteger);
    campos.Add("ApelidoEstab", TFieldType::ftString, 30);
    campos.Add("CodigoUsuario", TFieldType::ftInteger);
    campos.Add("NomeUsuario", TFieldType::ftString, 20);
    campos.Add("ModuloSubDivisao", TFieldType::ftInteger);
    campos.Add("DescrModuloSubDivisao", TFieldType::ftString, 50);
    adicionarColunasMes(campos, colunasMes_);
    cdsImp_->CreateDataSet();
    // FindKey in somarImpressao searches on these index fields, so each key built there must list
    // the same fields in the same order. The default covers quebra 4 and any other value.
    switch (opcoes_.Quebra) {
        case 1: cdsImp_->SetIndexFieldNames("CodigoEmpresa;CodigoEstab;ModuloSubDivisao"); break;
        case 2: cdsImp_->SetIndexFieldNames("ModuloSubDivisao"); break;
        case 3: cdsImp_->SetIndexFieldNames("CodigoEmpresa;CodigoEstab;CodigoUsuario;ModuloSubDivisao"); break;
        default: cdsImp_->SetIndexFieldNames("CodigoUsuario;ModuloSubDivisao"); break;
    }
    // The totals table exists only with EmitirTotais, and every use of it below is under the same
    // test.
    if (!opcoes_.EmitirTotais) return;
    cdsImpTotal_ = std::make_unique<TnClientDataSet>();
    cdsImpTotal_->FieldDefs().Add("ModuloSubDivisao", TFieldType::ftInteger);
    cdsImpTotal_->FieldDefs().Add("DescrModuloSubDivisao", TFieldType::ftString, 50);
    adicionarColunasMes(cdsImpTotal_->FieldDefs(), colunasMes_);
    cdsImpTotal_->CreateDataSet();
    cdsImpTotal_->SetIndexFieldNames("ModuloSubDivisao");
}

void TnLancamentosMensais::TotalizarCDSImpressao() {
    TnClientDataSet& lcto = *curLcto_;
    const TnColunasApontamento colunas(lcto);
    const TField& data = *lcto.FieldByName("Data");
    // Tipo 2 keeps each subdivision code. Any other type folds the code into its main module,
    // named from STR_nPerModulo at principal - 1, so main module codes count from 1.
    const bool subDivisoes = opcoes_.Tipo == 2;
    for (lcto.First(); !lcto.Eof(); lcto.Next()) {
        const int codigo = colunas.modulo->AsInteger();
        const int principal = Vlumsfuncoes_u::PegarCodigoModulo(codigo);
        const Linha linha{subDivisoes ? codigo : principal,
                          subDivisoes ? Vlumsfuncoes_u::PegarCaptionModuloSubDivisao(codigo)
                                      : Nutilpersonal::STR_nPerModulo[principal - 1],
                          indiceDoMes(data.AsDateTime()), colunas.Total()};
        if (opcoes_.EmitirTotais) somarTotalModulo(linha);
        somarImpressao(linha, colunas);
    }
}

size_t TnLancamentosMensais::indiceDoMes(TDateTime data) const {
    // Months from the first month of the period. For example, with a November start, an entry in
    // February of the next year gives 12 + 2 - 11 = 3, the fourth column.
    const int meses = (YearOf(data) - YearOf(meses_.front())) * 12 + MonthOf(data) - MonthOf(meses_.front());
    // A month outside the period throws instead of writing past the month columns.
    if (meses < 0 || static_cast<size_t>(meses) >= meses_.size())
        throw Exception("Mês fora do período: " + FormatDateTime("mm/yyyy", data));
    return static_cast<size_t>(meses);
}

void TnLancamentosMensais::somarTotalModulo(const Linha& linha) {
    TnClientDataSet& totais = *cdsImpTotal_;
    if (totais.FindKey({linha.modulo})) {
        totais.Edit();
    } else {
        totais.Append();
        totais.Fields(0)->SetAsInteger(linha.modulo);
        totais.Fields(1)->SetAsString(linha.descricao);
        // A new row starts every month at zero, so somarNoMes always adds to a number.
        for (size_t k = 0; k < meses_.size(); ++k) totais.Fields(kPrimeiroMesTotal + static_cast<int>(k))->SetAsInteger(0);
    }
    somarNoMes(*totais.Fields(kPrimeiroMesTotal + static_cast<int>(linha.mes)), linha.valor);
    totais.Post();
}

void TnLancamentosMensais::somarImpressao(const Linha& linha, const TnColunasApontamento& campos) {
    TnClientDataSet& imp = *cdsImp_;
    // The user is part of the key only for quebra 3 and 4. Otherwise the variant stays empty and
    // the user fields are never written.
    const bool comUsuario = opcoes_.Quebra == 3 || opcoes_.Quebra == 4;
    const Variant empresa = campos.empresa->Value();
    const Variant estab = campos.estab->Value();
    const Variant usuario = comUsuario ? campos.usuario->Value() : Variant();
    std::vector<Variant> chave;
    switch (opcoes_.Quebra) {
        case 1: chave = {empresa, estab, linha.modulo}; break;
        case 2: chave = {linha.modulo}; break;
        case 3: chave = {empresa, estab, usuario, linha.modulo}; break;
        default: chave = {usuario, linha.modulo}; break;
    }
    if (imp.FindKey(chave)) {
        imp.Edit();
    } else {
        imp.Append();
        // Company and establishment fields are filled only for quebra 1 and 3. The company list is
        // positioned on both codes to read the name and the establishment's nickname.
        if (usaEmpresa_) {
            curEmpresa_.Posicionar({empresa, estab});
            imp.Fields(kCodigoEmpresa)->SetValue(empresa);
            imp.Fields(kNomeEmpresa)->SetAsString(curEmpresa_.NomeEmpresa());
            imp.Fields(kCodigoEstab)->SetValue(estab);
            imp.Fields(kApelidoEstab)->SetAsString(curEmpresa_.ApelidoEstab());
        }
        if (comUsuario) {
            imp.Fields(kCodigoUsuario)->SetValue(usuario);
            imp.Fields(kNomeUsuario)->SetValue(campos.nomeUsuario->Value());
        }
        imp.Fields(kModulo)->SetAsInteger(linha.modulo);
        imp.Fields(kDescricao)->SetAsString(linha.descricao);
        for (size_t k = 0; k < meses_.size(); ++k) imp.Fields(kPrimeiroMes + static_cast<int>(k))->SetAsInteger(0);
    }
    somarNoMes(*imp.Fields(kPrimeiroMes + static_cast<int>(linha.mes)), linha.valor);
    imp.Post();
}

// The group key for mid-listing totals and user labels. Quebra 1 uses the company code alone, so
// all of a company's establishments share one group total. Quebra 2 and other values give "",
// which never triggers a group total.
std::string TnLancamentosMensais::MontarValorQuebra() const {
    const TnClientDataSet& imp = *cdsImp_;
    switch (opcoes_.Quebra) {
        case 1: return imp.Fields(kCodigoEmpresa)->AsString();
        case 3:
            return imp.Fields(kCodigoEmpresa)->AsString() + ";" + imp.Fields(kCodigoEstab)->AsString() + ";" +
                   imp.Fields(kCodigoUsuario)->AsString();
        case 4: return imp.Fields(kCodigoUsuario)->AsString();
        default: return "";
    }
}

std::string TnLancamentosMensais::ordemDeImpressao() const {
    const bool porNome = opcoes_.Ordenar == 1;
    switch (opcoes_.Quebra) {
        case 1:
            // Sorting by name keeps the codes as later fields, so rows of one company or module
            // stay together when names repeat.
            return porNome ? "NomeEmpresa;CodigoEmpresa;CodigoEstab;DescrModuloSubDivisao;ModuloSubDivisao"
                           : "CodigoEmpresa;CodigoEstab;ModuloSubDivisao";
        case 3:
            return porNome ? "NomeEmpresa;CodigoEmpresa;CodigoEstab;CodigoUsuario;DescrModuloSubDivisao;ModuloSubDivisao"
                           : "CodigoEmpresa;CodigoEstab;CodigoUsuario;ModuloSubDivisao";
        case 2: return porNome ? "DescrModuloSubDivisao;ModuloSubDivisao" : "ModuloSubDivisao";
        default:
            return porNome ? "NomeUsuario;CodigoUsuario;DescrModuloSubDivisao;ModuloSubDivisao"
                           : "CodigoUsuario;ModuloSubDivisao";
    }
}

void TnLancamentosMensais::LimparParams() {
    // Clears R01 to R15 so no cell from a previous line stays in the next section.
    for (int i = 1; i <= 15; ++i) relatorio_.RepParam("R" + FormatFloat("00", i), "");
}

// Month cells from the values, R01 the label, R15 the average; section 9.
void TnLancamentosMensais::imprimirLinhaMeses(const std::vector<int>& valores, const std::string& rotulo) {
    int soma = 0;
    for (size_t k = 0; k < valores.size(); ++k) {
        // Month index k maps to celulaDoMes(k + 1): the first month is "R03", and the twelfth is
        // "R14", next to the average in R15.
        relatorio_.RepParam(celulaDoMes(k + 1), IntToStr(valores[k]));
        soma += valores[k];
    }
    relatorio_.RepParam("R01", rotulo);
    relatorio_.RepParam("R15", media(soma, meses_.size()));
    relatorio_.RepPrintSection(kMeses);
}

void TnLancamentosMensais::ImprimirTotal() {
    // Prints the current group's sums and resets them for the next group.
    imprimirLinhaMeses(total_, std::string(kRecuo) + "*** Total ");
    total_.assign(meses_.size(), 0);
}

void TnLancamentosMensais::Imprimir() {
    TnClientDataSet& imp = *cdsImp_;
    LimparParams();
    // The heading line has the column legend, one month name per column and "Média".
    relatorio_.RepParam("R01", opcoes_.Quebra == 1 || opcoes_.Quebra == 2 ? "Módulo - Subdivisão"
                                                                         : "Usuário / Módulo - Subdivisão");
    for (size_t k = 0; k < colunasMes_.size(); ++k)
        relatorio_.RepParam(celulaDoMes(k + 1),
                            NomeMes(ConverterColunaMesEmData(colunasMes_[k]), TnNomesMeses::Localidade));
    relatorio_.RepParam("R15", "Média");
    relatorio_.RepPrintSection(kMeses);
    relatorio_.RepPrintSection(kSeparador);

    int empresaAnterior = 0;
    int estabAnterior = 0;
    std::string grupoAnterior;
    const int registros = imp.RecordCount();
    int impressos = 0;
    // The index changes here from the lookup order to the print order before the walk.
    imp.SetIndexFieldNames(ordemDeImpressao());
    std::vector<int> valores(meses_.size());
    for (imp.First(); !imp.Eof(); imp.Next()) {
        const std::string grupo = MontarValorQuebra();
        // The finished group's total prints before the new row's company or user label.
        if (opcoes_.EmitirTotais && !grupoAnterior.empty() && grupoAnterior != grupo) ImprimirTotal();
        if (usaEmpresa_) {
            const int empresa = imp.Fields(kCodigoEmpresa)->AsInteger();
            const int estab = imp.Fields(kCodigoEstab)->AsInteger();
            if (empresa != empresaAnterior || estab != estabAnterior) {
                // No separator before the first company label, since empresaAnterior starts at 0.
                if (empresaAnterior != 0) relatorio_.RepPrintSection(kSeparador);
                relatorio_.RepParam("R01", "Empresa: " + FormatFloat("0000", empresa) + " " +
                                               imp.Fields(kNomeEmpresa)->AsString() + " / " +
                                               imp.Fields(kApelidoEstab)->AsString());
                relatorio_.RepPrintSection(kRotulo);
            }
            empresaAnterior = empresa;
            estabAnterior = estab;
        }
        std::string rotulo = kRecuo + imp.Fields(kDescricao)->AsString();
        // For quebra 3 and 4 a user label prints whenever the group key changes, and the module
        // rows under it are indented a second time.
        if (opcoes_.Quebra != 1 && opcoes_.Quebra != 2) {
            if (grupo != grupoAnterior) {
                if (!grupoAnterior.empty()) relatorio_.RepPrintSection(kSeparador);
                relatorio_.RepParam("R01", kRecuo + FormatFloat("0000", imp.Fields(kCodigoUsuario)->AsInteger()) + " " +
                                               imp.Fields(kNomeUsuario)->AsString());
                relatorio_.RepPrintSection(kRotulo);
            }
            rotulo = kRecuo + rotulo;
        }
        grupoAnterior = grupo;
        // Each month's value goes into both the group sums and the grand sums.
        for (size_t k = 0; k < meses_.size(); ++k) {
            valores[k] = imp.Fields(kPrimeiroMes + static_cast<int>(k))->AsInteger();
            total_[k] += valores[k];
            totalGeral_[k] += valores[k];
        }
        imprimirLinhaMeses(valores, rotulo);
        LimparParams();
        relatorio_.RepShowProgress(++impressos, registros);
    }
    // Without EmitirTotais no group total, module totals or grand total print.
    if (!opcoes_.EmitirTotais) return;
    if (!grupoAnterior.empty()) ImprimirTotal();
    // Section 11 is followed by one line per module, in the totals table's module-code order.
    relatorio_.RepPrintSection(kTotais);
    TnClientDataSet& totais = *cdsImpTotal_;
    for (totais.First(); !totais.Eof(); totais.Next()) {
        for (size_t k = 0; k < meses_.size(); ++k) valores[k] = totais.Fields(kPrimeiroMesTotal + static_cast<int>(k))->AsInteger();
        imprimirLinhaMeses(valores, kRecuo + totais.Fields(1)->AsString());
        LimparParams();
    }
    // The grand total over every printed row, after which the sums are reset.
    imprimirLinhaMeses(totalGeral_, std::string(kRecuo) + "*** Total Geral ");
    totalGeral_.assign(meses_.size(), 0);
}
