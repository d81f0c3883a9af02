#pragma once
// The event-analytics record. So far the super property "stage" and the user-property upload
// schedule (1, 120, 180 and 300 seconds after the record is made, then every 300 s; a new day starts
// the schedule again).
#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/data/DataMgr.h"

class EpData : public DataMgr::GameData {
public:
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
                SendSuperProperty(m_key, nlohmann::ordered_json(value));
                m_value = value;
            }

        private:
            std::string m_key;
            T m_value{};
        };

        Model<int> stage{"stage"};

    private:
        // {key: value} to the service as a super property.
        static void SendSuperProperty(const std::string& key, const nlohmann::ordered_json& value);
    };

    static constexpr std::array<int, 4> kTargetUpdateTime{1, 120, 180, 300};

    Common& Commons() { return m_Commons; }

    void OnNewDay() override;
    void OnUpdateTime() override;

    // Seconds counted toward the next upload, and the schedule step.
    int timer = 0;
    int kTargetUpdateIndex = 0;
    // Uploads done by this record (the user properties it would send are not modelled yet).
    int uploadCount = 0;

private:
    void UploadUsers();
    Common m_Commons;
};
