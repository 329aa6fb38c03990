#include "host/DemoDatabaseFile.h"

#include <filesystem>

#include "db/ComandoSqlite.h"
#include "db/DemoDatabase.h"
#include "host/TemporaryFile.h"
#include "platform/util/Classes.h"

void WriteDemoDatabase(const std::string& path, int scale) {
    if (std::filesystem::exists(path)) throw Exception("Arquivo já existe: " + path);
    TemporaryFile file(path, path);
    file.Close(NewFileMode());
    {
        const ConexaoSqlite db = AbrirConexaoSqlite(file.Name());
        DemoDatabase::Gravar(db.get(), scale);
    }
    file.Install();
}
