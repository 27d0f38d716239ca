#pragma once
// `LevelGenerator<T>`: a generator of one kind of level data T. It builds the level
// (`OnGenerated`), then clears the extensions of the level it built before and applies
// those of the new one, so an old background goes only once the new level stands.
// `CleanUp` takes down its own part only (`OnCleanUp`).

#include "app/levels/LevelDataBase.h"
#include "app/template/LevelGeneratorBase.h"

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Rampart::App::Template {

template <class T>
class LevelGenerator : public LevelGeneratorBase {
    static_assert(std::is_base_of_v<Levels::LevelDataBase, T>, "T is a kind of level data");

public:
    void Generate(const std::shared_ptr<Levels::LevelDataBase>& dataBase) override {
        auto data = std::dynamic_pointer_cast<T>(dataBase);
        if (!data) {
            throw std::invalid_argument("этот уровень имеет другой тип");
        }
        OnGenerated(*data);
        for (const Levels::AdditionData& addition : _datas) {
            if (addition.ExtensionData) {
                addition.ExtensionData->Clear();
            }
        }
        // Shares the extension objects with the level data: they keep what they made
        // (a background copy) until they are cleared.
        _datas = data->AdditionsData;
        for (const Levels::AdditionData& addition : _datas) {
            if (addition.ExtensionData) {
                addition.ExtensionData->Apply();
            }
        }
    }

    void CleanUp() override { OnCleanUp(); }

protected:
    LevelGenerator() = default;

    virtual void OnGenerated(T& data) = 0;
    virtual void OnCleanUp() = 0;

private:
    std::vector<Levels::AdditionData> _datas;
};

} // namespace Rampart::App::Template
