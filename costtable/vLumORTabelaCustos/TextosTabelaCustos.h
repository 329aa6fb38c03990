#pragma once

// Texts and total lines shared by the demonstratives of the cost table.

#include <initializer_list>
#include <string>

#include "costtable/vLumORTabelaCustos/TabelaCustosExecucao.h"

// Seconds as hours "00012:30".
std::string HorasTabela(int64_t segundos);
// The same, "00000:00" where the formatter gives no text.
std::string HorasOuZero(int64_t segundos);
// "Empresa: 0007 Farmácia Vida e Saúde Ltda".
std::string RotuloEmpresa(int empresa, const std::string& nome);
// "0003 Fiscal".
std::string RotuloDepartamento(int departamento, const std::string& descricao);
// The heading of a company's block: "Empresa: 0007 ..." (section 8) and a spacing line.
void ImprimirTituloEmpresa(TnExecucaoTabelaCustos& execucao, int empresa, const std::string& nome);
// The titles of a company's hours block ("Tempo Uso") and pages block ("Impressão Relatório").
void ImprimirCabecalhoTempoUso(TnExecucaoTabelaCustos& execucao);
void ImprimirCabecalhoFolhas(TnExecucaoTabelaCustos& execucao);
// A total line: section 18, then "D91" highlighted with the label, "D92" the value, and the
// sections given (the line and its spacing), after which the highlight goes.
void ImprimirTotalDestacado(TnExecucaoTabelaCustos& execucao, const char* rotulo, const std::string& valor,
                            std::initializer_list<int> secoes);
