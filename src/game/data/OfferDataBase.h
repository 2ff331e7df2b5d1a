#pragma once

#include <string>

#include "game/data/IOfferData.h"

namespace game {

// The shared part of the three offer kinds; start-up writes the price text once it is known.
class OfferDataBase : public IOfferData {
public:
    OfferDataBase(Guid id, TimeSpan duration, std::string productId, std::string price,
                  std::string iconTemplate)
        : id(id),
          duration(duration),
          productId(std::move(productId)),
          price(std::move(price)),
          iconTemplate(std::move(iconTemplate)) {}

    const Guid& Id() const override { return id; }
    TimeSpan Duration() const override { return duration; }
    const std::string& ProductId() const override { return productId; }
    const std::string& Price() const override { return price; }
    void SetPrice(std::string text) { price = std::move(text); }
    const std::string& IconTemplate() const override { return iconTemplate; }
    // The kind's name, for messages ("StarterKitOfferData", ...).
    virtual const char* KindName() const = 0;

private:
    Guid id;
    TimeSpan duration;
    std::string productId;
    std::string price;
    std::string iconTemplate;
};

}  // namespace game
