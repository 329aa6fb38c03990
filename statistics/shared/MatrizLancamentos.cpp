/*
 * Prints the user by main-module matrix of entry counts. dobrarModulos first folds the module rows
 * into main modules. It replaces the data set and leaves it indexed by user, with company and
 * establishment first at a company level, and on its first row. Matriz then walks it once, filling
 * C0 to C8, printing a row per user, and adding company lines and totals when the company changes.
 * ImprimirCabecalhoMatriz prints page headings and puts the cells of the row being filled back
 * afterwards.
 */
#include "statistics/shared/MatrizLancamentos.h"

#include <array>

#include "platform/office/Vlumsfuncoes_u.h"
#include "statistics/shared/ModuloApontamento.h"
#include "statistics/shared/ModulosPrincipais.h"

namespace {

// C0 holds the user, C1 to C7 the modules in kModulosPrincipais order, and C8 the total.
constexpr std::array<const char*, 9> kCelulas{"C0", "C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8"};
constexpr std::array<const char*, 9> kCabecalhos{"Usuário", "CTB", "CTR", "FIS", "FPA", "INV", "PAT", "PRO", "Total"};

// kLinha prints user and total rows, and kEmpresa the company line, followed by kAposEmpresa.
// kRegua is printed before the grand total and after the headings.
constexpr int kLinha = 14;
constexpr int kEmpresa = 15;
constexpr int kAposEmpresa = 9;
constexpr int kRegua = 11;

// Seven module cells and the total.
using Celulas = std::array<int, 8>;

// One row per (company and establishment with a company level,) user and main module.
void dobrarModulos(TnClientDataSet& lancamentos, bool nivelEmpresa) {
    // dobra copies the column definitions, so both sets have the same field names and
    // TnColunasApontamento can read either.
    TnClientDataSet dobra;
    for (int i = 0; i < lancamentos.FieldDefs().Count(); ++i) {
        const TFieldDef& def = lancamentos.FieldDefs()[i];
        dobra.FieldDefs().Add(def.Name, def.DataType, def.Size);
    }
    dobra.CreateDataSet();
    // This index is the folding key that FindKey searches below.
    dobra.SetIndexFieldNames(nivelEmpresa ? "CodigoEmpresa;CodigoEstab;CodigoUsuario;CodigoModulo"
                                          : "CodigoUsuario;CodigoModulo");
    const TnColunasApontamento origem(lancamentos);
    const TnColunasApontamento destino(dobra);
    for (lancamentos.First(); !lancamentos.Eof(); lancamentos.Next()) {
        // Maps the module to its main module, so rows of modules with the same main module add up
        // in one row.
        const int modulo = Vlumsfuncoes_u::PegarCodigoModulo(origem.modulo->AsInteger());
        const bool achou = nivelEmpresa ? dobra.FindKey({origem.empresa->Value(), origem.estab->Value(),
                                                         origem.usuario->Value(), modulo})
                                        : dobra.FindKey({origem.usuario->Value(), modulo});
        // A matching row only adds the three counts. Fields such as the service and the module
        // name keep the first row's values.
        if (achou) {
            dobra.Edit();
            destino.digitados->SetAsInteger(destino.digitados->AsInteger() + origem.digitados->AsInteger());
            destino.importados->SetAsInteger(destino.importados->AsInteger() + origem.importados->AsInteger());
            destino.automaticos->SetAsInteger(destino.automaticos->AsInteger() + origem.automaticos->AsInteger());
        } else {
            dobra.Append();
            if (nivelEmpresa) {
                destino.empresa->SetValue(origem.empresa->Value());
                destino.estab->SetValue(origem.estab->Value());
            }
            destino.servico->SetValue(origem.servico->Value());
            destino.usuario->SetValue(origem.usuario->Value());
            destino.nomeUsuario->SetValue(origem.nomeUsuario->Value());
            destino.modulo->SetAsInteger(modulo);
            destino.nomeModulo->SetValue(origem.nomeModulo->Value());
            destino.digitados->SetValue(origem.digitados->Value());
            destino.importados->SetValue(origem.importados->Value());
            destino.automaticos->SetValue(origem.automaticos->Value());
        }
        dobra.Post();
    }
    // Replaces lancamentos' rows with the folded ones. The new index drops the module, so a user's
    // modules lie together, and First readies Matriz, which starts from the current row.
    lancamentos.CopyFrom(dobra);
    lancamentos.SetIndexFieldNames(nivelEmpresa ? "CodigoEmpresa;CodigoEstab;CodigoUsuario" : "CodigoUsuario");
    lancamentos.First();
}

class Matriz {
public:
    Matriz(TkpxBaseDll& relatorio, TnClientDataSet& lancamentos, TnListaEmpresas& empresas, bool nivelEmpresa)
        : relatorio_(relatorio), dados_(lancamentos), colunas_(lancamentos), empresas_(empresas),
          nivelEmpresa_(nivelEmpresa) {}

    // A control-break walk. The first row's user goes into C0 before the loop. Each row is then
    // compared with the previous company, establishment and user, where 0 and -1 mean nothing has
    // been printed yet. After the loop, the last user row and company total are printed, the
    // company is added to the grand total, and the grand total is printed.
    void Imprimir() {
        escreverUsuario();
        zerarCelulas();
        for (; !dados_.Eof(); dados_.Next()) {
            const int empresa = colunas_.empresa->AsInteger();
            const int estab = colunas_.estab->AsInteger();
            const int usuario = colunas_.usuario->AsInteger();
            bool linhaDoUsuarioImpressa = false;
            // At a company level, a new company or establishment closes the previous user's row,
            // then prints the previous company's total. It then writes this row's user and prints
            // the new company's line. On the first row, only the user and the company line are
            // written.
            if (nivelEmpresa_ && (empresa != empresaAnterior_ || estab != estabAnterior_)) {
                if (usuarioAnterior_ != -1) {
                    imprimirUsuario();
                    zerarCelulas();
                    linhaDoUsuarioImpressa = true;
                }
                if (empresaAnterior_ != 0) imprimirTotal("*** Total Empresa", empresa_);
                escreverUsuario();
                zerarCelulas();
                // Adds the finished company to the grand total before resetting it; on the first
                // change the company sums are still zero.
                acumular(geral_, empresa_);
                empresa_ = {};
                imprimirEmpresa(empresa, estab);
            }
            // linhaDoUsuarioImpressa keeps a user row already closed by a company change from
            // printing twice.
            if (usuario != usuarioAnterior_ && usuarioAnterior_ != -1 && !linhaDoUsuarioImpressa) {
                imprimirUsuario();
                escreverUsuario();
                zerarCelulas();
            }
            somarLinha();
            empresaAnterior_ = empresa;
            estabAnterior_ = estab;
            usuarioAnterior_ = usuario;
        }
        // Without a company level, empresa_ collects every row, so "*** Total Empresa" equals "***
        // Total Geral".
        imprimirUsuario();
        imprimirTotal("*** Total Empresa", empresa_);
        acumular(geral_, empresa_);
        relatorio_.RepPrintSection(kRegua);
        imprimirTotal("*** Total Geral", geral_);
    }

private:
    void escreverUsuario() {
        relatorio_.RepParam(kCelulas[0], colunas_.usuario->AsString() + " - " + colunas_.nomeUsuario->AsString());
    }

    void zerarCelulas() {
        for (size_t i = 1; i < kCelulas.size(); ++i) relatorio_.RepParam(kCelulas[i], "0");
    }

    // The user's row, its total in C8; the user's total starts again.
    void imprimirUsuario() {
        relatorio_.RepParam(kCelulas[8], IntToStr(totalUsuario_));
        relatorio_.RepPrintSection(kLinha);
        totalUsuario_ = 0;
    }

    // celulas[0] to [7] go to C1 to C8, so the total at index 7 lands in C8.
    void imprimirTotal(const std::string& legenda, const Celulas& celulas) {
        relatorio_.RepParam(kCelulas[0], legenda);
        for (size_t i = 0; i < celulas.size(); ++i) relatorio_.RepParam(kCelulas[i + 1], IntToStr(celulas[i]));
        relatorio_.RepPrintSection(kLinha);
    }

    void imprimirEmpresa(int empresa, int estab) {
        // A company missing from the list prints with empty names.
        empresas_.Posicionar({empresa, estab});
        relatorio_.RepParam("Detalhe1", "Empresa: " + FormatFloat("0000", empresa) + " - " + empresas_.NomeEmpresa() +
                                            " - " + empresas_.ApelidoEstab());
        relatorio_.RepPrintSection(kEmpresa);
        relatorio_.RepPrintSection(kAposEmpresa);
    }

    void somarLinha() {
        // The row's count goes to the user and company totals even when its module is not a main
        // one. Only the module cell and the column sum need a main module. Folding leaves one row
        // per user and main module, so setting the cell is enough.
        const int valor = colunas_.Total();
        totalUsuario_ += valor;
        empresa_[7] += valor;
        const int indice = IndiceModuloPrincipal(colunas_.modulo->AsInteger());
        if (indice < 0) return;
        // Example: module 4 (FIS) has index 2 and goes to C3.
        relatorio_.RepParam(kCelulas[static_cast<size_t>(indice) + 1], IntToStr(valor));
        empresa_[static_cast<size_t>(indice)] += valor;
    }

    static void acumular(Celulas& soma, const Celulas& parcela) {
        for (size_t i = 0; i < soma.size(); ++i) soma[i] += parcela[i];
    }

    TkpxBaseDll& relatorio_;
    TnClientDataSet& dados_;
    const TnColunasApontamento colunas_;
    TnListaEmpresas& empresas_;
    const bool nivelEmpresa_;
    int totalUsuario_ = 0;
    // Sums for C1 to C8; index 7 is the total column.
    Celulas empresa_{};
    Celulas geral_{};
    // Company 0 and user -1 mean that no row has been seen yet.
    int empresaAnterior_ = 0;
    int estabAnterior_ = 0;
    int usuarioAnterior_ = -1;
};

// Puts the cells' texts back when the headings are done, also when printing them failed.
class CelulasGuardadas {
public:
    // Saves C0 to C8 before the headings overwrite them.
    explicit CelulasGuardadas(TkpxBaseDll& relatorio) : relatorio_(relatorio) {
        for (size_t i = 0; i < kCelulas.size(); ++i) textos_[i] = relatorio.RepParam(kCelulas[i]);
    }
    // Runs on normal exit and also while an exception from the printing unwinds.
    ~CelulasGuardadas() {
        for (size_t i = 0; i < kCelulas.size(); ++i) relatorio_.RepParam(kCelulas[i], textos_[i]);
    }
    CelulasGuardadas(const CelulasGuardadas&) = delete;
    CelulasGuardadas& operator=(const CelulasGuardadas&) = delete;

private:
    TkpxBaseDll& relatorio_;
    std::array<std::string, kCelulas.size()> textos_;
};

}  // namespace

void ImprimirMatrizLancamentos(TkpxBaseDll& relatorio, TnClientDataSet& lancamentos, TnListaEmpresas& empresas,
                               bool nivelEmpresa) {
    // The order matters: Matriz expects the folded, user-ordered rows, positioned on the first
    // one.
    dobrarModulos(lancamentos, nivelEmpresa);
    Matriz(relatorio, lancamentos, empresas, nivelEmpresa).Imprimir();
}

void ImprimirCabecalhoMatriz(TkpxBaseDll& relatorio) {
    // The cells are restored when guardadas goes out of scope, after the three sections have
    // printed.
    const CelulasGuardadas guardadas(relatorio);
    relatorio.RepPrintSection(kEmpresa);
    for (size_t i = 0; i < kCelulas.size(); ++i) relatorio.RepParam(kCelulas[i], kCabecalhos[i]);
    relatorio.RepPrintSection(kLinha);
    relatorio.RepPrintSection(kRegua);
}
