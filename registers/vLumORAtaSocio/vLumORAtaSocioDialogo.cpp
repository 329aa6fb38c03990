// The dialog side of the partners' meeting minutes: the "Configuracao" button and its action,
// the dependent parameters, and the book-and-page configuration per establishment.

#include "platform/datamodules/nDMDBXDataModel.h"
#include "platform/forms/TnFrmDlgConfLivroFolha.h"
#include "platform/forms/TnFrmVisual.h"
#include "platform/util/SysUtils.h"
#include "registers/vLumORAtaSocio/vLumORAtaSocio.h"

namespace {

// Marks the texts of the last opening as none, so that the first opening never counts as a repeat.
constexpr const char* kNenhumaAbertura = "/-#%*&-/";

}  // namespace

void TvLumORAtaSocio::DepoisConfigurar(TObject* control) {
    TkpxBaseDll::DepoisConfigurar(control);
    FOldConfCodEmpresa = kNenhumaAbertura;
    FOldConfCodEstab = kNenhumaAbertura;
    auto* form = dynamic_cast<TnFrmVisual*>(GetParentForm(control));
    if (!form) return;
    form->CriarToolButton("Configuracao", "Empresa/Filiais - Configurações do Número de Livro e Folha", 223,
                          [this](TObject* sender) { ConfigurarLivroFolha(sender); }, TextToShortCut("F6"), 0, -1, true,
                          true, true, nullptr, "");
    FAction = form->ActionList().FindAction("actConfiguracao");
    FAction->Enabled = true;
    FAction->Habilitacao = "pInclLivroFol=1 e pImpRelCadaFilial=1";
}

bool TvLumORAtaSocio::MostraUm(const std::string& parametro) {
    return Report()->GetParams()->EdFindFieldControl(parametro).GetDisplayText() == "1";
}

bool TvLumORAtaSocio::ConfiguracaoHabilitada() { return MostraUm("pInclLivroFol") && MostraUm("pImpRelCadaFilial"); }

// The host's active company clears the establishment and the numbers when it changes (the
// first change event of the object clears them whenever a company is active); then the
// parameters that depend on the changed one.
void TvLumORAtaSocio::DoParamChange(TObject*, TkqdParamItem* item) {
    TkqdPowerParam& params = *Report()->GetParams();
    const std::string empresaAtiva = Trim(nDMDBXDataModel::Global("gCodigoEmpresaAtiva"));
    if (empresaAtiva != FOldCodigoEstab) {
        for (const char* nome : {"pCodigoEstab", "pNumeroLivro", "pNumeroFolha"}) params.EdFindFieldControl(nome).Limpar();
        FOldCodigoEstab = empresaAtiva;
    }
    const std::string& nome = item->Name();
    if (SameText(nome, "pInclLivroFol")) {
        const bool numerado = MostraUm("pInclLivroFol");
        for (const char* dependente : {"pFrenteVerso", "pNumeroLivro", "pNumeroFolha"}) {
            params.EdEnabledField(dependente, numerado);
            params.EdRequiredField(dependente, numerado);
        }
        if (FAction) FAction->Enabled = ConfiguracaoHabilitada();
    } else if (SameText(nome, "ReportFor")) {
        const bool ajustar = MostraUm("ReportFor");
        params.EdEnabledField("pTamanhoBanda", ajustar);
        params.EdRequiredField("pTamanhoBanda", ajustar);
    } else if (SameText(nome, "pImpRelCadaFilial")) {
        if (FAction) FAction->Enabled = ConfiguracaoHabilitada();
    } else if (SameText(nome, "pAssinCont")) {
        params.EdEnabledField("pCodigoCont", MostraUm("pAssinCont"));
    }
}

// Opening the dialog again with the same texts edits the configuration made before; other
// texts load the dialog afresh. Whatever closes the dialog, its rows become the configuration.
void TvLumORAtaSocio::ConfigurarLivroFolha(TObject*) {
    TnFrmDlgConfLivroFolha dialogo(nullptr);
    TkqdPowerParam& params = *Report()->GetParams();
    const std::string codigoEmpresa = Trim(params.EdFindFieldControl("pCodigoEmpresa").GetDisplayText());
    const std::string codigoEstab = Trim(params.EdFindFieldControl("pCodigoEstab").GetDisplayText());
    if (cdsConfLivroFolha && codigoEmpresa == FOldConfCodEmpresa && codigoEstab == FOldConfCodEstab) {
        Nutildb::CopyDataCDS(*cdsConfLivroFolha, dialogo.Tabela());
    } else {
        dialogo.SetCodigoEmpresa(codigoEmpresa);
        dialogo.SetCodigoEstab(codigoEstab);
        if (!cdsConfLivroFolha) {
            cdsConfLivroFolha = std::make_unique<TnClientDataSet>();
            cdsConfLivroFolha->FieldDefs() = dialogo.Tabela().FieldDefs();
            cdsConfLivroFolha->CreateDataSet();
        }
    }
    FOldConfCodEmpresa = codigoEmpresa;
    FOldConfCodEstab = codigoEstab;
    dialogo.ShowModal();
    Nutildb::CopyDataCDS(dialogo.Tabela(), *cdsConfLivroFolha);
}

std::unique_ptr<TnClientDataSet> TvLumORAtaSocio::ConfiguracaoDasEmpresas(const std::string& codigoEmpresa,
                                                                         const std::string& codigoEstab) {
    if (!cdsConfLivroFolha) return nullptr;
    const std::string indiceAnterior = cdsConfLivroFolha->IndexFieldNames();
    cdsConfLivroFolha->SetIndexFieldNames("CHAVE");
    const bool achou = cdsConfLivroFolha->FindKey({Variant(codigoEmpresa + ";" + codigoEstab)});
    cdsConfLivroFolha->SetIndexFieldNames(indiceAnterior);
    return achou ? Nutildb::CloneCDS(*cdsConfLivroFolha) : nullptr;
}

VLUM_REGISTRAR_CLASSE(TvLumORAtaSocio)
