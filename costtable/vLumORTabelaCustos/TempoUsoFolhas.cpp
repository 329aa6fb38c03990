// Hours recorded and report pages printed per client company.

#include "costtable/vLumORTabelaCustos/TabelaCustosExecucao.h"
#include "costtable/vLumORTabelaCustos/TextosTabelaCustos.h"
#include "platform/util/SysUtils.h"

namespace {

// The time column holds seconds as a float, rounded to whole seconds.
int64_t segundos(TField* tempo) { return Round(tempo->AsFloat()); }

// Keeps a handle set filtered to one company while it lives.
class TnFiltroEmpresa {
public:
    // Filtering is switched off before the filter text is replaced, and the new filter takes
    // effect when it is switched back on.
    TnFiltroEmpresa(TnClientDataSet& dados, int empresa) : dados_(dados) {
        dados_.SetFiltered(false);
        dados_.SetFilter("CODIGOEMPRESA = " + IntToStr(empresa));
        dados_.SetFiltered(true);
    }
    // Leaves the set unfiltered whenever the object goes out of scope, including the early returns
    // after an empty result.
    ~TnFiltroEmpresa() {
        dados_.SetFilter("");
        dados_.SetFiltered(false);
    }
    // Copying is deleted, so only one object removes the filter it set.
    TnFiltroEmpresa(const TnFiltroEmpresa&) = delete;
    TnFiltroEmpresa& operator=(const TnFiltroEmpresa&) = delete;

private:
    TnClientDataSet& dados_;
};

}  // namespace

void ImprimirTempoUsoEmpresa(TnExecucaoTabelaCustos& execucao) {
    // Reset before the empty check, so a company without hours leaves TempoEmpresa at 0 for
    // ImprimirTempoUsoTotal.
    execucao.TempoEmpresa = 0;
    TnConjuntoUso& uso = execucao.cdsTempoUso;
    const TnFiltroEmpresa filtro(*uso.dados, execucao.EmpresaAtual);
    if (uso.dados->IsEmpty()) return;
    execucao.Imprimir(13);
    ImprimirCabecalhoTempoUso(execucao);
    int64_t somaDepartamento = 0;
    execucao.progresso.Iniciar(uso.dados->RecordCount());
    uso.dados->First();
    while (!uso.dados->Eof()) {
        const int64_t tempo = segundos(uso.quantidade);
        somaDepartamento += tempo;
        execucao.TempoEmpresa += tempo;
        const int departamento = uso.departamento->AsInteger();
        execucao.Legenda("D91", RotuloDepartamento(departamento, uso.descrDepartamento->AsString()));
        uso.dados->Next();
        execucao.progresso.Avancar();
        // Looks ahead after Next: a department's sum is printed when the next row belongs to
        // another department or the set ends. This relies on rows arriving grouped by department.
        // For example, department 5 rows of 3600 and 1800 seconds followed by a department 7 row
        // of 900 print 5400 for department 5 and then 900 for department 7.
        if (uso.dados->Eof() || uso.departamento->AsInteger() != departamento) {
            execucao.Legenda("D92", HorasOuZero(somaDepartamento));
            execucao.Imprimir(17);
            execucao.Legenda("D92", "");
            somaDepartamento = 0;
        }
    }
    ImprimirTotalDestacado(execucao, "Total Horas: ", HorasTabela(execucao.TempoEmpresa), {17, 13});
}

void ImprimirFolhasEmpresa(TnExecucaoTabelaCustos& execucao) {
    execucao.FolhasEmpresa = 0;
    TnConjuntoUso& paginas = execucao.cdsImpressaoRelat;
    const TnFiltroEmpresa filtro(*paginas.dados, execucao.EmpresaAtual);
    if (paginas.dados->IsEmpty()) return;
    ImprimirCabecalhoFolhas(execucao);
    execucao.progresso.Iniciar(paginas.dados->RecordCount());
    for (paginas.dados->First(); !paginas.dados->Eof(); paginas.dados->Next()) {
        // Rows without a department are neither printed nor counted in the company's pages.
        if (!paginas.departamento->IsNull()) {
            execucao.Legenda("D91", RotuloDepartamento(paginas.departamento->AsInteger(), paginas.descrDepartamento->AsString()));
            execucao.Legenda("D92", paginas.quantidade->AsString());
            execucao.Imprimir(17);
            execucao.Legenda("D92", "");
            execucao.FolhasEmpresa += paginas.quantidade->AsInteger();
        }
        execucao.progresso.Avancar();
    }
    ImprimirTotalDestacado(execucao, "Total Folhas: ", IntToStr(execucao.FolhasEmpresa), {17, 13});
}

void ImprimirTempoUsoTotal(TnExecucaoTabelaCustos& execucao, bool comTotal) {
    TnConjuntoUso& uso = execucao.cdsTempoUso;
    if (uso.dados->IsEmpty()) return;
    execucao.Imprimir(13);
    execucao.Legenda("D91", "Tempo de Uso");
    execucao.Legenda("D92", HorasOuZero(execucao.TempoEmpresa));
    execucao.Imprimir(17);
    // The company's hours are cleared once printed.
    execucao.TempoEmpresa = 0;
    if (!comTotal) return;
    execucao.progresso.Iniciar(uso.dados->RecordCount());
    // TempoGeral is never reset here, so each call with comTotal adds every row the set currently
    // shows on top of earlier calls.
    for (uso.dados->First(); !uso.dados->Eof(); uso.dados->Next()) {
        execucao.TempoGeral += segundos(uso.quantidade);
        execucao.progresso.Avancar();
    }
    execucao.Legenda("D91", "Total Tempo de Uso");
    execucao.Legenda("D92", HorasOuZero(execucao.TempoGeral));
    execucao.Imprimir(17);
}

void ImprimirFolhasTotal(TnExecucaoTabelaCustos& execucao, bool comTotal) {
    TnConjuntoUso& paginas = execucao.cdsImpressaoRelat;
    if (paginas.dados->IsEmpty()) return;
    // Section 13 is printed before the pages line only when the grand total follows.
    if (comTotal) execucao.Imprimir(13);
    execucao.Legenda("D91", "Impressão Relatório - Quantidade Páginas");
    execucao.Legenda("D92", IntToStr(execucao.FolhasEmpresa));
    execucao.Imprimir(17);
    if (!comTotal) return;
    // Unlike TempoGeral, the page grand total is recounted from 0 on each call.
    execucao.FolhasGeral = 0;
    execucao.progresso.Iniciar(paginas.dados->RecordCount());
    for (paginas.dados->First(); !paginas.dados->Eof(); paginas.dados->Next()) {
        execucao.FolhasGeral += paginas.quantidade->AsInteger();
        execucao.progresso.Avancar();
    }
    execucao.Legenda("D91", "Total Impressões Relatórios - Quantidade Páginas");
    execucao.Legenda("D92", IntToStr(execucao.FolhasGeral));
    execucao.Imprimir(17);
}
