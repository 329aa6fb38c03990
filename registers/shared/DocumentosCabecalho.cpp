/*
 * Builds the heading line of listings by establishment from fields looked up once. TnChaveDocto
 * decides whether the heading is written. The field references follow the data set's current row,
 * so Imprimir is called once per row, in row order.
 */
#include "registers/shared/DocumentosCabecalho.h"

TnCabecalhoEmpresaEstab::TnCabecalhoEmpresaEstab(const TnClientDataSet& dados)
    : chave_(dados),
      empresa_(*dados.FieldByName("CodigoEmpresa")),
      estab_(*dados.FieldByName("CodigoEstab")),
      nomeEmpresa_(*dados.FieldByName("NomeEmpresa")),
      apelidoEstab_(*dados.FieldByName("ApelidoEstab")) {}

bool TnCabecalhoEmpresaEstab::Imprimir(const std::function<void(const std::string&)>& escrever) {
    if (!chave_.Mudou()) {
        escrever("");
        return false;
    }
    // Company 1 and establishment 2 give "0001/0002 " followed by the names.
    escrever(FormatFloat("0000", empresa_.AsFloat()) + "/" + FormatFloat("0000", estab_.AsFloat()) + " " +
             nomeEmpresa_.AsString() + "/" + apelidoEstab_.AsString());
    return true;
}

std::string LinhaFilial(const TField& codigoEstab, const TField& apelidoEstab, const std::string& inscricao) {
    return FormatFloat("0000", codigoEstab.AsFloat()) + " " + apelidoEstab.AsString() + "   -   " + inscricao;
}
