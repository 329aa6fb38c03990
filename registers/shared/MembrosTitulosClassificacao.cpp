/*
 * Defines the descriptors of the five task reports that print the classification title tree. Each
 * one names the option that selects the tree, the blank-line option, its blank and title sections,
 * where each title value goes, which places are emptied, and the breaks that rewind the walk.
 */
#include "registers/shared/MembrosTitulosClassificacao.h"

using enum TnValorTitulo;

const TnMembroTitulos kTitulosTarefaMovimResumo{
    "oStep_1", "1", "pPularLinhaTitulo", 10, 13, TnSaidaTitulo::ParametroImpressao,
    {{"RD01", Codigo}, {"RD02", ClassificacaoComS}, {"RD03", Descricao}},
    {"RD04", "RD05", "RD06", "RD07"}, 8, tqtNenhuma};

// The only descriptor with a separate "S" place (R21) beside the bare classification; it empties
// the 17 places R4 to R20.
const TnMembroTitulos kTitulosTarefaEstab{
    "oStep_1", "2", "pQuebraTitulo", 13, 13, TnSaidaTitulo::ParametroImpressao,
    {{"R1", Codigo}, {"R21", LetraS}, {"R2", Classificacao}, {"R3", Descricao}},
    {"R4", "R5", "R6", "R7", "R8", "R9", "R10", "R11", "R12", "R13", "R14", "R15", "R16", "R17", "R18", "R19", "R20"},
    12, tqtEmpresaEstab};

// The only descriptor writing object captions, named after the Step_1 fields.
const TnMembroTitulos kTitulosTarefaMovimAnalporEmp{
    "oStep_1", "1", "pQuebraTitulo", 12, 13, TnSaidaTitulo::Legenda,
    {{"Step_1.Codigotarefa", Codigo}, {"Step_1.Classiftarefa", ClassificacaoComS}, {"Step_1.Descrtarefa", Descricao}},
    {"Step_1.Datatarefa", "sim", "nao", "Step_1.Codigousuarioresp", "Step_1.Nomeusuario"}, 8, tqtEmpresaEstab};

const TnMembroTitulos kTitulosTarefaMovimentoAnalPorEmpUsuario{
    "oStep_1", "1", "pQuebraTitulo", 9, 13, TnSaidaTitulo::ParametroImpressao,
    {{"pCodigoTrf", Codigo}, {"pDescrTrf", Descricao}, {"pClassifTrf", ClassificacaoComS}},
    {"pData", "pSim", "pNao"}, 8, tqtUsuario | tqtEmpresaEstab};

const TnMembroTitulos kTitulosTarefaMovimResumoporUsuario{
    "oStep_1", "1", "pQuebrarLinha", 11, 13, TnSaidaTitulo::ParametroImpressao,
    {{"pCodigoTrf", Codigo}, {"pClassifTrf", ClassificacaoComS}, {"pDescrTrf", Descricao}},
    {"pSituacao", "pSim", "pNao"}, 8, tqtUsuario};
