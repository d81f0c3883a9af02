#pragma once
// The event-analytics record: super properties sent at once on every set, user properties
// collected and uploaded on a schedule (1, 120, 180 and 300 seconds after the record is made, then
// every 300 s; a new day starts the schedule again), and the events. Members go out in the order
// they are declared here.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/data/DataMgr.h"

class EpData : public DataMgr::GameData {
public:
    using Json = nlohmann::ordered_json;

    // A time value of a user property; written as its text.
    struct UTime {
        std::string tValue;
    };

    // A property value as JSON by its kind (text, int, bool, float, time); none for another kind.
    template <class T>
    static std::optional<Json> ToJson(const T& value) {
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, int> || std::is_same_v<T, bool> ||
                      std::is_same_v<T, float>)
            return Json(value);
        else if constexpr (std::is_same_v<T, UTime>)
            return Json(value.tValue);
        else
            return std::nullopt;
    }

    // Super properties: setting a value sends it to the service at once, every time.
    class Common {
    public:
        template <class T>
        class Model {
        public:
            explicit Model(std::string key) : m_key(std::move(key)) {}
            const std::string& Key() const { return m_key; }
            const T& Value() const { return m_value; }
            void set_Value(const T& value) {
                SendSuperProperty(m_key, ToJson(value));
                m_value = value;
            }

        private:
            std::string m_key;
            T m_value{};
        };

        // Sends the initial values: ab_test "", stage, ab_test again with the A/B version, rotation.
        Common();
        Common(const Common&) = delete;
        Common& operator=(const Common&) = delete;

        Model<int> stage{"stage"};  // the player's total wins
        Model<std::string> ab_test{"ab_test"};
        Model<std::string> install_version{"install_version"};  // the application version at the first login
        Model<int> rotation{"rotation"};  // 1 in landscape

    private:
        // {key: value} to the service; an object without members for a value of no known kind.
        static void SendSuperProperty(const std::string& key, const std::optional<Json>& value);
    };

    // User properties: a set marks the property and the user as changed; the schedule uploads them.
    class User {
    public:
        class Group;

        class ModelBase {
        public:
            virtual ~ModelBase() = default;
            const std::string& Key() const { return m_key; }
            bool isChanged = false;
            // The value as JSON, or none for a kind that is not written.
            virtual std::optional<Json> ToJsonValue() const = 0;

        protected:
            ModelBase(Group& group, std::string key);
            void MarkChanged();

        private:
            Group& m_group;
            std::string m_key;
        };

        template <class T>
        class Model : public ModelBase {
        public:
            Model(Group& group, std::string key) : ModelBase(group, std::move(key)) {}
            const T& Value() const { return m_value; }
            void set_Value(const T& value) {
                m_value = value;
                MarkChanged();
            }
            std::optional<Json> ToJsonValue() const override { return ToJson(m_value); }

        private:
            T m_value{};
        };

        class Group {
        public:
            explicit Group(User& owner) : m_owner(owner) {}
            virtual ~Group() = default;
            Group(const Group&) = delete;
            Group& operator=(const Group&) = delete;
            // The changed properties as one JSON object text, clearing their marks; false when none
            // had changed.
            bool TryFormat(std::string& text);
            virtual void Upload() {}

        private:
            friend class ModelBase;
            User& m_owner;
            std::vector<ModelBase*> m_models;  // in declaration order
        };

        // Kept by the service from their first set; none declared.
        class SetOnceGroup : public Group {
        public:
            using Group::Group;
            void Upload() override;
        };
        // Overwritten by the service.
        class SetGroup : public Group {
        public:
            using Group::Group;
            void Upload() override;
            Model<std::string> ab_version{*this, "ab_version"};
        };
        // Additive; none declared, and its upload sends nothing.
        class AddGroup : public Group {
        public:
            using Group::Group;
        };

        User() = default;
        User(const User&) = delete;
        User& operator=(const User&) = delete;

        SetOnceGroup& SetOnce() { return m_setOnce; }
        SetGroup& Set() { return m_set; }
        bool IsDirty() const { return isDirty; }
        void set_IsDirty(bool v) { isDirty = v; }
        // When something changed: the set-once group, then the set group.
        void Upload();

    private:
        bool isDirty = false;
        SetOnceGroup m_setOnce{*this};
        SetGroup m_set{*this};
        AddGroup m_add{*this};
    };

    // Events are named after their class; their properties are their fields in order.
    class Event {
    public:
        class BaseEvent {
        public:
            virtual ~BaseEvent() = default;
            virtual std::string Name() const = 0;
            virtual std::string Format() const = 0;
        };
        class app_launch : public BaseEvent {
        public:
            explicit app_launch(bool isFirstLaunch) : is_first_launch(isFirstLaunch) {}
            std::string Name() const override { return "app_launch"; }
            std::string Format() const override;
            bool is_first_launch;
        };
        class game_start : public BaseEvent {
        public:
            explicit game_start(std::string stageId) : stage_id(std::move(stageId)) {}
            std::string Name() const override { return "game_start"; }
            std::string Format() const override;
            std::string stage_id;
        };
        class game_finish : public BaseEvent {
        public:
            game_finish(std::string stageId, bool isClear) : stage_id(std::move(stageId)), is_clear(isClear) {}
            std::string Name() const override { return "game_finish"; }
            std::string Format() const override;
            std::string stage_id;
            bool is_clear;
        };

        static void Send(const BaseEvent& evt);
    };

    static constexpr const char* kIsFirstLoginKey = "Ep_isFirstLogin";
    static constexpr std::array<float, 4> kTargetUpdateTime{1, 120, 180, 300};

    EpData() = default;

    User& Users() { return m_users; }
    Common& Commons() { return m_Commons; }
    bool isFirstLogin() const;
    void set_isFirstLogin(bool v);

    // Every pass of the loading scene: the first login stores the install version and asks for the
    // account id; later ones ask for it only while it is unknown.
    void Login();
    void OnNewDay() override;
    void OnUpdateTime() override;

    // Seconds counted toward the next upload, and the schedule step.
    int timer = 0;
    int kTargetUpdateIndex = 0;
    // Scheduled uploads run by this record (each sends only what changed).
    int uploadCount = 0;

private:
    User m_users;
    Common m_Commons;
};
