/*
 * Loads every company and establishment once, indexed by company and establishment code, and
 * answers name lookups for the current key. Posicionar must run before NomeEmpresa and
 * ApelidoEstab. Those two read the row it found and give empty text while no key has been found.
 */
#include "statistics/shared/ListaEmpresas.h"

namespace {

constexpr const char* kListaEmpresas =
    " select E.CODIGOEMPRESA ,F.CODIGOESTAB ,E.NOMEEMPRESA ,F.APELIDOESTAB from EMPRESA E join ESTAB F on "
    "F.CODIGOEMPRESA = E.CODIGOEMPRESA order by E.CODIGOEMPRESA ,F.CODIGOESTAB ";

}  // namespace

// Looks up the column positions once, so each name read goes by index.
TnListaEmpresas::TnListaEmpresas()
    : lista_(Nutildb::ExecutarSQL(kListaEmpresas, {}, true, false, -1, "CODIGOEMPRESA;CODIGOESTAB")),
      ixNomeEmpresa_(lista_->FieldByName("NomeEmpresa")->GetIndex()),
      ixApelidoEstab_(lista_->FieldByName("ApelidoEstab")->GetIndex()) {}

void TnListaEmpresas::Posicionar(const std::vector<Variant>& chave) { encontrada_ = lista_->FindKey(chave); }

std::string TnListaEmpresas::NomeEmpresa() const {
    return encontrada_ ? lista_->Fields(ixNomeEmpresa_)->AsString() : std::string();
}

std::string TnListaEmpresas::ApelidoEstab() const {
    return encontrada_ ? lista_->Fields(ixApelidoEstab_)->AsString() : std::string();
}
