#pragma once

// Processing data modules: the host's modules that a report creates by class name
// (Nutilform::CriarDM), fills with parameters, runs and reads result sets from.

#include <memory>
#include <string>
#include <vector>

#include "platform/memtable/TnClientDataSet.h"
#include "platform/report/Kqdclass.h"
#include "platform/util/Api.h"
#include "platform/util/Classes.h"

class VLUM_API TnDMPowerParam : public TObject {
public:
    TnDMPowerParam();
    ~TnDMPowerParam() override;

    // The module's parameters; callers set them with SetValues before Processar.
    TkqdPowerParam& PowerParam() { return params_; }
    const TkqdPowerParam& PowerParam() const { return params_; }
    // Text of a parameter (PowerParam().GetValues): empty when empty or absent.
    std::string Param(const std::string& name) const;

    // Runs the module on its parameters and fills its result sets.
    virtual void Processar() = 0;

    // A result set by name, ignoring case; nullptr when the module has none of that name.
    // The set stays the module's: callers may reorder, filter or refill it, never free it.
    TnClientDataSet* FindComponent(const std::string& name) const;

protected:
    // A new empty result set owned by the module, found by FindComponent under name.
    // Exception "Componente já existe: <name>" when the module already has one by that name.
    TnClientDataSet& CriarResultado(const std::string& name);

private:
    struct Resultado {
        std::string name;
        std::unique_ptr<TnClientDataSet> dataSet;
    };
    TkqdPowerParam params_;
    std::vector<Resultado> resultados_;
};
