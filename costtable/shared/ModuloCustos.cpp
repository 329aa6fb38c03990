/*
 * Looks a named result set up among the module's components, raising an Exception that names it
 * when absent.
 */
#include "costtable/shared/ModuloCustos.h"

TnClientDataSet& ConjuntoModuloCustos(const TnDMPowerParam& modulo, const std::string& nome) {
    TnClientDataSet* conjunto = modulo.FindComponent(nome);
    if (!conjunto) throw Exception("Componente não encontrado: " + nome);
    return *conjunto;
}
