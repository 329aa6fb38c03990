// Hours per user, office department and activity (the variant with departments): walks the report's
// main data set in its own order (user, then department) and lists each user's time per
// department and activity, with department and user totals and no percentages.

#include "frame/kpxBaseDllReg.h"
#include "platform/util/Nutil.h"

namespace {

std::string Tempo(double segundos) { return Nutil::ConverteSegundoEmHoraStr(segundos, false, "%hhhhh:%mm"); }

// Zero-padded to four digits, as 12 gives "0012".
std::string Codigo(int codigo) { return FormatFloat("0000", codigo); }

}  // namespace

class TvLumORResumHoraUsuarioDptoAtividade : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;
    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(TObject*, TkqdParamItem*) override {}
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}

    // The column indexes are looked up once, before the loop. The rows are expected grouped by
    // user and, within a user, by department, since a group is closed whenever the code changes.
    void ImprimirInterno() override {
        TnClientDataSet& dados = *DataSet();
        const int ixCodigoDptoEscrit = dados.FieldByName("CodigoDptoEscrit")->GetIndex();
        const int ixDescrDptoEscrit = dados.FieldByName("DescrDptoEscrit")->GetIndex();
        const int ixCodigoUsuario = dados.FieldByName("CodigoUsuario")->GetIndex();
        const int ixNomeUsuarioCompl = dados.FieldByName("NomeUsuarioCompl")->GetIndex();
        const int ixCodigoAtividade = dados.FieldByName("CodigoAtividade")->GetIndex();
        const int ixDescrAtividade = dados.FieldByName("DescrAtividade")->GetIndex();
        const int ixTempoUso = dados.FieldByName("TempoUso")->GetIndex();
        auto inteiro = [&](int ix) { return dados.Fields(ix)->AsInteger(); };
        auto texto = [&](int ix) { return dados.Fields(ix)->AsString(); };

        // -1 means no row seen yet, so the first row starts a user unless its code is -1.
        int codigoDpto = -1, codigoUsuario = -1;
        // Sums of the seconds rounded per row, so rows of 10.4 and 10.4 seconds add to 20, not to
        // the 21 that rounding 20.8 would give.
        int64_t horasDpto = 0, horasUsuario = 0;
        bool imprimiu = false;  // a line printed under the current department heading
        auto totalDepartamento = [&] {
            RepParam("RD31", "Total de Horas do Usuário no Departamento: " + Tempo(static_cast<double>(horasDpto)));
            RepPrintSection(11);
        };
        auto totalUsuario = [&] {
            RepParam("RD41", "Total de Horas do Usuário: " + Tempo(static_cast<double>(horasUsuario)));
            RepPrintSection(12);
        };
        auto cabecalhoDepartamento = [&] {
            const int dpto = inteiro(ixCodigoDptoEscrit);
            // Department 0 is shown as "Geral" instead of its description.
            RepParam("RD11", "Departamento: " + Codigo(dpto) + " - " + (dpto == 0 ? "Geral" : texto(ixDescrDptoEscrit)));
            RepPrintSection(9);
            horasDpto = 0;
            imprimiu = false;
        };

        const int total = dados.RecordCount();
        int contador = 0;
        for (dados.First(); !dados.Eof(); dados.Next()) {
            const int usuario = inteiro(ixCodigoUsuario);
            const int dpto = inteiro(ixCodigoDptoEscrit);
            if (usuario != codigoUsuario) {
                // A user change closes the open department total first, then the previous user's
                // total; on the first row codigoUsuario is still -1, so no user total is printed.
                if (imprimiu) totalDepartamento();
                if (codigoUsuario != -1) totalUsuario();
                RepParam("RD01", "Usuário: " + Codigo(usuario) + " - " + texto(ixNomeUsuarioCompl));
                RepPrintSection(8);
                horasUsuario = 0;
                // Every user's first department gets its heading, also when its code equals
                // the previous user's last department.
                cabecalhoDepartamento();
            } else if (dpto != codigoDpto) {
                // The same user moving to another department closes the previous department only
                // if a line was printed under it.
                if (imprimiu) totalDepartamento();
                cabecalhoDepartamento();
            }
            const int atividade = inteiro(ixCodigoAtividade);
            const int64_t s = Round(dados.Fields(ixTempoUso)->AsFloat());
            RepParam("RD21", IntToStr(atividade));
            // Activity 0 is shown as "Geral".
            RepParam("RD22", atividade == 0 ? "Geral" : texto(ixDescrAtividade));
            RepParam("RD23", Tempo(static_cast<double>(s)));
            RepPrintSection(10);
            imprimiu = true;
            horasDpto += s;
            horasUsuario += s;
            codigoUsuario = usuario;
            codigoDpto = dpto;
            RepShowProgress(++contador, total);
        }
        // After the last row the totals print only when the sums are above zero, so an empty data
        // set prints nothing, and a last department or user with only zero time gets no closing
        // total.
        if (horasDpto > 0) totalDepartamento();
        if (horasUsuario > 0) totalUsuario();
    }
};

VLUM_REGISTRAR_CLASSE(TvLumORResumHoraUsuarioDptoAtividade)
