/*
 * Formats the hours, company and department captions of the cost table and prints its recurring
 * heading and total blocks through the run's Legenda and Imprimir calls. Each block sets its
 * captions first and then prints the sections that show them, so the order of the calls inside
 * each function matters.
 */
#include "costtable/vLumORTabelaCustos/TextosTabelaCustos.h"

#include "platform/util/Nutil.h"
#include "platform/util/SysUtils.h"

std::string HorasTabela(int64_t segundos) {
    return Nutil::ConverteSegundoEmHoraStr(static_cast<double>(segundos), false, "%hhhhh:%mm");
}

std::string HorasOuZero(int64_t segundos) {
    const std::string texto = HorasTabela(segundos);
    // When the formatter gives no text, the zero-hours text is used instead, so the hours column
    // is never left blank.
    return texto.empty() ? "00000:00" : texto;
}

std::string RotuloEmpresa(int empresa, const std::string& nome) {
    return "Empresa: " + FormatFloat("0000", empresa) + " " + nome;
}

std::string RotuloDepartamento(int departamento, const std::string& descricao) {
    return FormatFloat("0000", departamento) + " " + descricao;
}

void ImprimirTotalDestacado(TnExecucaoTabelaCustos& execucao, const char* rotulo, const std::string& valor,
                            std::initializer_list<int> secoes) {
    execucao.Imprimir(18);
    TkpxLabel& d91 = execucao.relatorio.Report()->LabelByName("D91");
    // The bold style is set on the label object itself, so it stays on for every section printed
    // in the loop. It has to be cleared afterwards, or later sections that reuse D91 would also
    // print in bold.
    d91.Font.Style = TFontStyles{TFontStyle::fsBold};
    execucao.Legenda("D91", rotulo);
    execucao.Legenda("D92", valor);
    for (const int secao : secoes) execucao.Imprimir(secao);
    d91.Font.Style = TFontStyles{};
}

void ImprimirCabecalhoTempoUso(TnExecucaoTabelaCustos& execucao) {
    execucao.Legenda("fixovariavel", "Tempo Uso");
    execucao.Legenda("D92", "Horas");
    execucao.Legenda("D91", "Departamento Escritório");
    execucao.Imprimir(8);
    execucao.Imprimir(17);
    execucao.Imprimir(13);
}

void ImprimirCabecalhoFolhas(TnExecucaoTabelaCustos& execucao) {
    execucao.Legenda("fixovariavel", "Impressão Relatório");
    execucao.Legenda("D92", "Quantidade Folhas");
    execucao.Legenda("D91", "Departamento Escritório");
    execucao.Imprimir(8);
    execucao.Imprimir(17);
    // D91 is cleared before spacing section 13 so the pages block does not repeat its column title
    // there; the hours heading leaves it set.
    execucao.Legenda("D91", "");
    execucao.Imprimir(13);
}

void ImprimirTituloEmpresa(TnExecucaoTabelaCustos& execucao, int empresa, const std::string& nome) {
    execucao.Legenda("fixovariavel", RotuloEmpresa(empresa, nome));
    execucao.Imprimir(8);
    execucao.Imprimir(13);
}
