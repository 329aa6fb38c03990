// Hours and printed pages per company on their own, when the per-company demonstrative found
// no cost data to show them with.

#include "costtable/vLumORTabelaCustos/TextosTabelaCustos.h"
#include "costtable/shared/FiltroClienteIntervalo.h"
#include "platform/util/Nutilinclusao.h"
#include "platform/util/SysUtils.h"

namespace {

// True when both per-company cost sets are empty, or when the fixed entry values add up to 0.
// ImprimirTempoUsoFolhas prints only in that case.
bool semDadosDeCusto(TnExecucaoTabelaCustos& execucao) {
    return (execucao.Conjunto("cdsCustoDptoConModFixoEmp").IsEmpty() &&
            execucao.Conjunto("cdsCustoDptoConModVariavelEmp").IsEmpty()) ||
           execucao.SomaLancamentoFixo == 0;
}

// One line per company: its hours and its pages.
void imprimirPorEmpresa(TnExecucaoTabelaCustos& execucao) {
    TnConjuntoUso& uso = execucao.cdsTempoUso;
    TnConjuntoUso& paginas = execucao.cdsImpressaoRelat;
    execucao.Imprimir(13);
    for (uso.dados->First(); !uso.dados->Eof(); uso.dados->Next()) {
        const int empresa = uso.empresa->AsInteger();
        // Rows of company 0 are skipped.
        if (empresa == 0) continue;
        ImprimirTituloEmpresa(execucao, empresa, uso.nomeEmpresa->AsString());
        execucao.Legenda("D91", "Tempo de Uso");
        // Each row of the hours set makes one company block. Its hours come from that row's
        // seconds, rounded.
        execucao.Legenda("D92", HorasOuZero(Round(uso.quantidade->AsFloat())));
        execucao.Imprimir(17);
        execucao.Legenda("D91", "Impressão Relatório - Quantidade de Páginas");
        // Looks up the company's pages by key in the pages set. A company with no pages record
        // shows "0".
        execucao.Legenda("D92", paginas.dados->FindKey({Variant(empresa)}) ? paginas.quantidade->AsString() : "0");
        execucao.Imprimir(17);
        execucao.Imprimir(13);
        execucao.Imprimir(11);
    }
}

// An in-memory table of hours or pages per company and department, rows of one pair merged.
std::unique_ptr<TnClientDataSet> somarPorEmpresaDepartamento(const TnConjuntoUso& origem, const char* campo) {
    auto tabela = std::make_unique<TnClientDataSet>();
    tabela->FieldDefs().Add("CodigoEmpresa", TFieldType::ftInteger);
    tabela->FieldDefs().Add("NomeEmpresa", TFieldType::ftString, 50);
    tabela->FieldDefs().Add("CodigoDpto", TFieldType::ftInteger);
    tabela->FieldDefs().Add("DescrDpto", TFieldType::ftString, 50);
    tabela->FieldDefs().Add(campo, TFieldType::ftLargeint);
    tabela->CreateDataSet();
    // The index on company and department lets FindKey find an existing pair, so repeated pairs
    // merge into one row.
    tabela->SetIndexFieldNames("CodigoEmpresa;CodigoDpto");
    TField* quantidade = tabela->FieldByName(campo);
    for (origem.dados->First(); !origem.dados->Eof(); origem.dados->Next()) {
        const int empresa = origem.empresa->AsInteger();
        const int departamento = origem.departamento->AsInteger();
        // Rows whose company or department is 0 are left out.
        if (empresa == 0 || departamento == 0) continue;
        if (tabela->FindKey({Variant(empresa), Variant(departamento)})) {
            tabela->Edit();
            // Adds the source row's quantity to the pair's total. For example, two rows for
            // company 3, department 2 holding 100 and 50 become one row of 150.
            quantidade->SetAsInteger(quantidade->AsLargeInt() + origem.quantidade->AsLargeInt());
            tabela->Post();
        } else {
            tabela->AppendRecord({Variant(empresa), Variant(origem.nomeEmpresa->AsString()), Variant(departamento),
                                  Variant(origem.descrDepartamento->AsString()), Variant(origem.quantidade->AsLargeInt())});
        }
    }
    // The caller owns the returned table.
    return tabela;
}

// Hours per department of each company, each company followed by its pages.
void imprimirPorDepartamento(TnExecucaoTabelaCustos& execucao) {
    const std::unique_ptr<TnClientDataSet> tempos = somarPorEmpresaDepartamento(execucao.cdsTempoUso, "TempoUso");
    const std::unique_ptr<TnClientDataSet> paginas = somarPorEmpresaDepartamento(execucao.cdsImpressaoRelat, "QtdePagina");
    // Only the hours table gets the company range filter. Pages are printed only for companies
    // reached through the hours table.
    if (!execucao.filtroEmpresa.empty()) {
        tempos->SetFilter(FiltroClienteIntervalo(execucao.Parametro("pCodigoEmpresa")));
        tempos->SetFiltered(true);
    }
    TField* empresa = tempos->FieldByName("CodigoEmpresa");
    TField* nomeEmpresa = tempos->FieldByName("NomeEmpresa");
    TField* departamento = tempos->FieldByName("CodigoDpto");
    TField* descrDepartamento = tempos->FieldByName("DescrDpto");
    TField* tempo = tempos->FieldByName("TempoUso");
    TField* paginaEmpresa = paginas->FieldByName("CodigoEmpresa");
    TField* paginaDepartamento = paginas->FieldByName("CodigoDpto");
    TField* paginaDescricao = paginas->FieldByName("DescrDpto");
    TField* quantidadePaginas = paginas->FieldByName("QtdePagina");
    int64_t somaHoras = 0;
    auto imprimirTotalHoras = [&] {
        ImprimirTotalDestacado(execucao, "Total Horas: ", HorasTabela(somaHoras), {17, 13});
        somaHoras = 0;
    };
    auto imprimirPaginas = [&](int codigo) {
        // Searches on the company code alone, the first field of the index. The loop then walks
        // that company's rows in department order until the company changes.
        if (!paginas->FindKey({Variant(codigo)})) return;
        ImprimirCabecalhoFolhas(execucao);
        int64_t soma = 0;
        for (; !paginas->Eof() && paginaEmpresa->AsInteger() == codigo; paginas->Next()) {
            execucao.Legenda("D91", RotuloDepartamento(paginaDepartamento->AsInteger(), paginaDescricao->AsString()));
            execucao.Legenda("D92", quantidadePaginas->AsString());
            soma += quantidadePaginas->AsLargeInt();
            execucao.Imprimir(17);
            execucao.Legenda("D92", "");
        }
        ImprimirTotalDestacado(execucao, "Total Folhas: ", IntToStr(soma), {17, 11, 13});
    };
    // Resets the shared EmpresaAtual and UltimoDpto, so the first row always opens a company
    // block.
    execucao.EmpresaAtual = 0;
    execucao.UltimoDpto = 0;
    for (tempos->First(); !tempos->Eof(); tempos->Next()) {
        // At a company change, the previous company's hours total and pages come first, then the
        // new company's title and hours header.
        if (empresa->AsInteger() != execucao.EmpresaAtual) {
            if (execucao.EmpresaAtual != 0) {
                imprimirTotalHoras();
                imprimirPaginas(execucao.EmpresaAtual);
            }
            ImprimirTituloEmpresa(execucao, empresa->AsInteger(), nomeEmpresa->AsString());
            ImprimirCabecalhoTempoUso(execucao);
            execucao.UltimoDpto = 0;
        }
        // Each company and department pair has one merged row, so within a company every row is a
        // new department.
        if (departamento->AsInteger() != execucao.UltimoDpto) {
            execucao.Legenda("D91", RotuloDepartamento(departamento->AsInteger(), descrDepartamento->AsString()));
            execucao.Legenda("D92", HorasTabela(tempo->AsLargeInt()));
            somaHoras += tempo->AsLargeInt();
            execucao.Imprimir(17);
        }
        execucao.EmpresaAtual = empresa->AsInteger();
        execucao.UltimoDpto = departamento->AsInteger();
    }
    // Closes the last company. Its hours total is printed only when it is above 0, unlike at the
    // company breaks.
    if (execucao.EmpresaAtual != 0) {
        if (somaHoras > 0) imprimirTotalHoras();
        imprimirPaginas(execucao.EmpresaAtual);
    }
}

}  // namespace

void ImprimirTempoUsoFolhas(TnExecucaoTabelaCustos& execucao) {
    // Nothing is printed when the per-company demonstrative had cost data to show these figures
    // with.
    if (!semDadosDeCusto(execucao)) return;
    TnClientDataSet* tempos = execucao.cdsTempoUso.dados;
    // Restricts the hours set to the pCodigoEmpresa range before either listing walks it.
    if (!execucao.filtroEmpresa.empty() && tempos) {
        tempos->SetFilter(Nutilinclusao::FilterInterval({"CodigoEmpresa"}, execucao.Parametro("pCodigoEmpresa"), {1}, false, 2));
        tempos->SetFiltered(true);
    }
    // With pQuebra "1" each company gets one line, and with "2" each company is broken down by
    // department. With any other value nothing is printed.
    if (execucao.Demonstrar() && execucao.Quebra("1")) imprimirPorEmpresa(execucao);
    else if (execucao.Demonstrar() && execucao.Quebra("2")) imprimirPorDepartamento(execucao);
    // Filtering is switched off again, so later walks of the hours set see every row.
    if (tempos) tempos->SetFiltered(false);
}
