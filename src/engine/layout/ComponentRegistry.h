// ComponentRegistry: the component types a layout file may name, with their bindable fields and
// the methods buttons may call by "Type.Method". Register each type once at start-up:
//
//   registry.type<DollSkinController>()                  // name from PD_COMPONENT
//       .field("txtTitle", &DollSkinController::txtTitle) // Label*: a path in the layout
//       .field("zoomScale", &DollSkinController::zoomScale)
//       .handler("SaveCurrentCharacter", &DollSkinController::SaveCurrentCharacter);
//   registry.handler<DollSkinController>("OnSwitchDecore", &DollSkinController::OnSwitchDecore);
//
// Handlers take no argument or one bool / int / float / std::string (given in the layout as
// "args", or the widget's value: a toggle's bool, a slider's float).
// The app keeps one registry as an engine service (engine.service<ComponentRegistry>()).
// Game components register themselves in their own .cpp with PD_REGISTER_COMPONENT
// (RegisterComponent.h) instead of calling type<T>() from a central list.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/layout/FieldCodec.h"

namespace engine {

class ComponentRegistry {
public:
    struct Field {
        std::string name;
        std::function<bool(Component&, const nlohmann::json&, const BindContext&)> read;
        std::function<nlohmann::json(const Component&, const SaveContext&)> write;  // may be empty
    };
    struct Handler {
        std::string name;
        int arity = 0;
        std::function<void(Component&, const nlohmann::json& arg)> call;
    };
    struct Type {
        std::string name;
        std::function<std::unique_ptr<Component>()> create;  // empty: code-made only (handlers)
        std::function<bool(const Component&)> isInstance;
        std::vector<Field> fields;
        std::map<std::string, Handler, std::less<>> handlers;
        const Field* field(std::string_view n) const {
            for (auto& f : fields)
                if (f.name == n) return &f;
            return nullptr;
        }
    };

    template <class T>
    class TypeBuilder {
    public:
        TypeBuilder(ComponentRegistry& r, Type& t) : registry_(r), type_(t) {}

        // A public data member (of T or one of its bases).
        template <class V, class B>
        TypeBuilder& field(std::string name, V B::*member) {
            static_assert(std::is_base_of_v<B, T>);
            type_.fields.push_back({std::move(name),
                                    [member](Component& c, const nlohmann::json& v, const BindContext& ctx) {
                                        return FieldCodec<V>::decode(v, static_cast<T&>(c).*member, ctx);
                                    },
                                    [member](const Component& c, const SaveContext& s) {
                                        return FieldCodec<V>::encode(static_cast<const T&>(c).*member, s);
                                    }});
            return *this;
        }
        // A value set through a setter (and read back through a getter for saving).
        template <class V, class Get, class Set>
        TypeBuilder& property(std::string name, Get get, Set set) {
            type_.fields.push_back({std::move(name),
                                    [set](Component& c, const nlohmann::json& v, const BindContext& ctx) {
                                        V value = {};
                                        if (!FieldCodec<V>::decode(v, value, ctx)) return false;
                                        set(static_cast<T&>(c), std::move(value));
                                        return true;
                                    },
                                    [get](const Component& c, const SaveContext& s) {
                                        return FieldCodec<V>::encode(static_cast<V>(get(static_cast<const T&>(c))), s);
                                    }});
            return *this;
        }
        // Anything else: the reader gets the raw JSON.
        TypeBuilder& custom(std::string name, std::function<bool(T&, const nlohmann::json&, const BindContext&)> read,
                            std::function<nlohmann::json(const T&, const SaveContext&)> write = {}) {
            Field f{std::move(name),
                    [read](Component& c, const nlohmann::json& v, const BindContext& ctx) {
                        return read(static_cast<T&>(c), v, ctx);
                    },
                    {}};
            if (write)
                f.write = [write](const Component& c, const SaveContext& s) { return write(static_cast<const T&>(c), s); };
            type_.fields.push_back(std::move(f));
            return *this;
        }
        template <class M>
        TypeBuilder& handler(std::string name, M method) {
            registry_.handler<T>(std::move(name), method);
            return *this;
        }

    private:
        ComponentRegistry& registry_;
        Type& type_;
    };

    // Registers (or extends) a type that layouts can create.
    template <class T>
    TypeBuilder<T> type(std::string_view name = T::kTypeName) {
        Type& t = entry<T>(name);
        if constexpr (std::is_default_constructible_v<T>) t.create = [] { return std::make_unique<T>(); };
        return TypeBuilder<T>(*this, t);
    }

    template <class T, class C>
    void handler(std::string name, void (C::*method)()) {
        static_assert(std::is_base_of_v<C, T>);
        addHandler<T>(std::move(name), 0, [method](Component& c, const nlohmann::json&) {
            (static_cast<T&>(c).*method)();
        });
    }
    template <class T, class C, class A>
    void handler(std::string name, void (C::*method)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        using Arg = std::remove_cvref_t<A>;
        addHandler<T>(std::move(name), 1, [method](Component& c, const nlohmann::json& arg) {
            Arg value{};
            if (!arg.is_null()) {
                try {
                    value = arg.get<Arg>();
                } catch (const nlohmann::json::exception&) {
                }
            }
            (static_cast<T&>(c).*method)(value);
        });
    }

    const Type* find(std::string_view name) const;
    // "Type.Method" -> the handler, or nullptr. type is set when the type exists.
    const Handler* findHandler(std::string_view qualified, const Type** type = nullptr) const;
    // The registered type of a live component (by its typeName()).
    const Type* typeOf(const Component& c) const { return find(c.typeName()); }
    std::vector<std::string> typeNames() const;
    // True the first time: addRegisteredComponents (RegisterComponent.h) runs once per registry.
    bool markRegisteredComponentsAdded() { return !std::exchange(registeredAdded_, true); }

private:
    template <class T>
    void addHandler(std::string name, int arity, std::function<void(Component&, const nlohmann::json&)> call) {
        Type& t = entry<T>(T::kTypeName);
        Handler h{name, arity, std::move(call)};
        t.handlers[std::move(name)] = std::move(h);
    }
    template <class T>
    Type& entry(std::string_view name) {
        auto it = types_.find(name);
        if (it == types_.end()) {
            auto t = std::make_unique<Type>();
            t->name = std::string(name);
            t->isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
            it = types_.emplace(std::string(name), std::move(t)).first;
        }
        return *it->second;
    }

    std::map<std::string, std::unique_ptr<Type>, std::less<>> types_;
    bool registeredAdded_ = false;
};

}  // namespace engine
