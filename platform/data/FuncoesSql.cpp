#include "platform/data/FuncoesSql.h"

#include <sqlite3.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "platform/util/Classes.h"
#include "platform/util/Nutilinclusao.h"

namespace Nutildb {

namespace {

// The exception a function raised, kept until the failing statement reports its error.
// Connections are used on one thread.
thread_local std::exception_ptr falhaPendente;

void liberarInclusao(void* inclusao) { delete static_cast<Nutilinclusao::TnInclusao*>(inclusao); }

// Whether the code lies in the inclusion of the second argument. The parsed inclusion is kept
// with the statement while the argument stays the same (SQLite owns it once handed over, and
// may release it at once when the argument is not a constant).
bool incluido(sqlite3_context* contexto, sqlite3_value* texto, int64_t codigo) {
    if (auto* guardada = static_cast<Nutilinclusao::TnInclusao*>(sqlite3_get_auxdata(contexto, 1)))
        return guardada->Contem(codigo);
    const unsigned char* caracteres = sqlite3_value_text(texto);
    auto lida = std::make_unique<Nutilinclusao::TnInclusao>(
        Nutilinclusao::TnInclusao::Ler(caracteres ? reinterpret_cast<const char*>(caracteres) : ""));
    const bool contem = lida->Contem(codigo);
    sqlite3_set_auxdata(contexto, 1, lida.release(), liberarInclusao);
    return contem;
}

void codigoIncluido(sqlite3_context* contexto, int, sqlite3_value** argumentos) {
    try {
        // The text is read for a null code too, so that an invalid one never passes unseen.
        const bool contem = incluido(contexto, argumentos[1], sqlite3_value_int64(argumentos[0]));
        if (sqlite3_value_type(argumentos[0]) == SQLITE_NULL)
            sqlite3_result_null(contexto);
        else
            sqlite3_result_int(contexto, contem ? 1 : 0);
    } catch (const Exception& e) {
        falhaPendente = std::current_exception();
        sqlite3_result_error(contexto, e.Message().c_str(), -1);
    }
}

}  // namespace

void RegistrarFuncoesSql(sqlite3* db) {
    if (sqlite3_create_function_v2(db, "CODIGO_INCLUIDO", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   codigoIncluido, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw EDatabaseError(std::string("Não foi possível registrar as funções SQL: ") + sqlite3_errmsg(db));
}

void RelancarFalhaFuncaoSql() {
    if (!falhaPendente) return;
    std::exception_ptr falha = falhaPendente;
    falhaPendente = nullptr;
    std::rethrow_exception(falha);
}

}  // namespace Nutildb
